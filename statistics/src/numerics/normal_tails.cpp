#include "numerics/normal_tails.h"

#include <cmath>
#include <utility>

#include "numerics/constants.h"
#include "base/formula.h"
#include "numerics/counted_doubles.h"
#include "numerics/normal.h"
#include "numerics/student_t.h"
#include "runtime/compare.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using detail::steps;

PyOr<double> normal_sf(double z) {
    // erfc of the positive side directly: 1 - normal_cdf(z) would lose every
    // digit beyond z of about 8.
    if (!steps(2)) return work_limit_error();
    return 0.5 * std::erfc(z / kSqrt2);
}

PyResult normal_sf(PyValue z) {
    const PyOr<double> dz = detail::real_arg(z);
    if (!dz) return dz.error();
    return detail::float_result(normal_sf(*dz));
}

namespace {

Num critical_value_of(const PyValue& ppf, PyValue alpha, const PyValue& tails) {
    alpha = must(check_probability(std::move(alpha), make_str("alpha"), PyValue::boolean(true)));
    if (alpha.is(Tag::Float)) {
        const double a = alpha.as_float();
        if (values_equal(tails, make_str("two-tailed"))) {
            if (!steps(2)) fail(work_limit_error());
            return detail::call_function(ppf, real_value(1.0 - a / 2.0));
        }
        if (!steps(1)) fail(work_limit_error());
        const PyValue p = real_value(1.0 - a);
        if (values_equal(tails, make_str("right-tailed"))) return detail::call_function(ppf, p);
        // "left-tailed", and any text that is not one of the other two.
        return -Num(detail::call_function(ppf, p));
    }
    // A probability of another kind, through the runtime's operations.
    if (values_equal(tails, make_str("two-tailed"))) return detail::call_function(ppf, 1.0 - Num(alpha) / 2.0);
    Num p = 1.0 - Num(alpha);
    if (values_equal(tails, make_str("right-tailed"))) return detail::call_function(ppf, p);
    // "left-tailed", and any text that is not one of the other two.
    return -Num(detail::call_function(ppf, p));
}

}  // namespace

PyResult critical_value_for_tails(PyValue ppf, PyValue alpha, PyValue tails) {
    return run(critical_value_of, ppf, std::move(alpha), tails);
}

PyValue normal_lower_tail() {
    return make_function([](std::span<const PyValue> args) -> PyResult { return normal_cdf(detail::first_arg(args)); });
}

PyValue normal_upper_tail() {
    return make_function([](std::span<const PyValue> args) -> PyResult { return normal_sf(detail::first_arg(args)); });
}

PyValue normal_quantile() {
    return make_function([](std::span<const PyValue> args) -> PyResult { return normal_ppf(detail::first_arg(args)); });
}

PyValue t_quantile(PyValue df) {
    return make_function([df = std::move(df)](std::span<const PyValue> args) -> PyResult {
        return t_ppf(detail::first_arg(args), df);
    });
}

}  // namespace qv::stats
