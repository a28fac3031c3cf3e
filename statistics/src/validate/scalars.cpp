// Scalar checks: whole numbers, probabilities, positive numbers, confidence
// levels and the alternative of a test.
#include <cmath>

#include "base/flow.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/message.h"
#include "validate/validators.h"

namespace qv::stats {

using detail::is_plain_number;
using detail::message_error;

namespace {

// math.isfinite of a plain number; a BigInt beyond the doubles fails with Overflow.
PyOr<bool> is_finite(const PyValue& v) {
    if (v.is(Tag::Float)) return static_cast<bool>(std::isfinite(v.as_float()));
    if (v.is(Tag::Int) || v.is(Tag::Bool)) return true;
    PyResult r = math_call("isfinite", v);
    if (!r.ok()) return std::move(r.error());
    return truthy(r.value());
}

}  // namespace

PyResult check_whole_number(PyValue value, PyValue description, PyValue minimum) {
    auto fail = [&] { return message_error({&description, " must be a whole number >= ", &minimum}); };
    if (value.is(Tag::Bool) || !is_plain_number(value)) return fail();
    QS_LET(f, builtin_float(value));
    QS_LET(i, builtin_int(f));
    if (!values_equal(f, i)) return fail();
    QS_LET(whole, builtin_int(value));
    QS_TEST(below, op_lt(whole, minimum));
    if (below) return fail();
    return whole;
}

PyResult check_probability(PyValue value, PyValue description, PyValue strict) {
    const bool is_strict = truthy(strict);
    auto fail = [&] {
        return message_error({&description, " must be a probability ", is_strict ? "strictly " : "", "between 0 and 1"});
    };
    if (!is_plain_number(value)) return fail();
    QS_TEST(finite, is_finite(value));
    if (!finite) return fail();
    const PyValue zero = PyValue::integer(0), one = PyValue::integer(1);
    bool inside;
    if (is_strict) {
        QS_TEST(above_zero, op_lt(zero, value));
        inside = above_zero;
        if (inside) {
            QS_TEST(below_one, op_lt(value, one));
            inside = below_one;
        }
    } else {
        QS_TEST(above_zero, op_le(zero, value));
        inside = above_zero;
        if (inside) {
            QS_TEST(below_one, op_le(value, one));
            inside = below_one;
        }
    }
    if (!inside) return fail();
    return builtin_float(value);
}

PyResult check_positive(PyValue value, PyValue description) {
    auto fail = [&] { return message_error({&description, " must be a positive number"}); };
    if (!is_plain_number(value)) return fail();
    QS_TEST(finite, is_finite(value));
    if (!finite) return fail();
    QS_TEST(not_positive, op_le(value, PyValue::integer(0)));
    if (not_positive) return fail();
    return builtin_float(value);
}

PyResult check_confidence(PyValue value) {
    auto fail = [] { return value_error("the confidence level must be strictly between 0 and 1 (for example 0.95)"); };
    if (!is_plain_number(value)) return fail();
    QS_TEST(above_zero, op_lt(PyValue::integer(0), value));
    if (!above_zero) return fail();
    QS_TEST(below_one, op_lt(value, PyValue::integer(1)));
    if (!below_one) return fail();
    return builtin_float(value);
}

PyResult check_alternative(PyValue value) {
    const PyValue words = make_tuple({make_str("two-sided"), make_str("greater"), make_str("less")});
    QS_TEST(known, op_in(words, value));
    if (!known) return value_error("alternative must be two-sided, greater or less");
    return PyValue::none();
}

}  // namespace qv::stats
