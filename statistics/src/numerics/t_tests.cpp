#include "numerics/t_tests.h"

#include <utility>

#include "numerics/detail.h"
#include "numerics/list_stats.h"
#include "numerics/student_t.h"
#include "runtime/ops.h"

namespace qv::stats {

using detail::num;

namespace {

// x -> t_sf or t_cdf at n - 1 degrees of freedom, n - 1 formed per call.
PyValue sample_t_tail(PyValue n, bool upper) {
    return make_function([n = std::move(n), upper](std::span<const PyValue> args) -> PyResult {
        PyValue x = detail::first_arg(args);
        NUM_LET(df, op_sub(n, num(1)));
        return upper ? t_sf(std::move(x), std::move(df)) : t_cdf(std::move(x), std::move(df));
    });
}

}  // namespace

PyResult t_test_outputs(PyValue difference, PyValue standard_error, PyValue df, PyValue alternative,
                        std::string_view difference_key) {
    NUM_LET(t, op_truediv(difference, standard_error));
    PyValue upper = t_upper_tail(df);
    PyValue lower = t_lower_tail(df);
    NUM_LET(p, p_value_for_alternative(t, std::move(alternative), std::move(upper), std::move(lower)));
    return make_dict({{make_str("t"), std::move(t)},
                      {make_str("df"), std::move(df)},
                      {make_str("p_value"), std::move(p)},
                      {make_str(difference_key), std::move(difference)}});
}

PyValue sample_t_upper_tail(PyValue n) { return sample_t_tail(std::move(n), true); }
PyValue sample_t_lower_tail(PyValue n) { return sample_t_tail(std::move(n), false); }

}  // namespace qv::stats
