// Scalar checks: whole numbers, probabilities, positive numbers, confidence
// levels and the alternative of a test.
#include <cmath>

#include "base/formula.h"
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
bool is_finite(const PyValue& v) {
    if (v.is(Tag::Float)) return std::isfinite(v.as_float());
    if (v.is(Tag::Int) || v.is(Tag::Bool)) return true;
    // Callers test is_plain_number first, so only a BigInt gets this far.
    return isfinite(Num(v));
}

}  // namespace

PyResult check_whole_number(PyValue value, PyValue description, PyValue minimum) {
    return run([&]() -> Num {
        const auto invalid = [&] { return message_error({&description, " must be a whole number >= ", &minimum}); };
        // is_plain_number accepts a Bool, so it is refused separately here; otherwise True would
        // pass as 1.
        if (value.is(Tag::Bool) || !is_plain_number(value)) fail(invalid());
        const Num f = to_float(value);
        // Truncating and comparing finds a fractional part: 3.7 becomes 3, which differs, while
        // 3.0 equals 3 and passes.
        if (!values_equal(f, to_int(f))) fail(invalid());
        // Converted from the original value rather than from f, because a double cannot hold every
        // large integer: 9007199254740993 would come back as 9007199254740992.
        const Num whole = to_int(value);
        if (whole < minimum) fail(invalid());
        return whole;
    });
}

PyResult check_probability(PyValue value, PyValue description, PyValue strict) {
    const bool is_strict = truthy(strict);
    return run([&]() -> Num {
        const auto invalid = [&] {
            return message_error({&description, " must be a probability ", is_strict ? "strictly " : "", "between 0 and 1"});
        };
        // The order matters: is_finite assumes a plain number, so the type test must short-circuit
        // before it.
        if (!is_plain_number(value) || !is_finite(value)) fail(invalid());
        const Num p = value;
        // Strict refuses 0 and 1 themselves. A value that fails the lower bound skips the second
        // comparison, and so its work step.
        const bool inside = is_strict ? 0 < p && p < 1 : 0 <= p && p <= 1;
        if (!inside) fail(invalid());
        return to_float(p);
    });
}

PyResult check_positive(PyValue value, PyValue description) {
    return run([&]() -> Num {
        const auto invalid = [&] { return message_error({&description, " must be a positive number"}); };
        if (!is_plain_number(value) || !is_finite(value)) fail(invalid());
        const Num x = value;
        if (x <= 0) fail(invalid());
        return to_float(x);
    });
}

PyResult check_confidence(PyValue value) {
    return run([&]() -> Num {
        const Num c = value;
        // No finiteness test is needed: a NaN fails the comparisons and infinities lie outside the
        // range. A level given as 95 is refused, not read as 0.95.
        if (!is_plain_number(c) || !(0 < c && c < 1))
            fail(value_error("the confidence level must be strictly between 0 and 1 (for example 0.95)"));
        return to_float(c);
    });
}

PyResult check_alternative(PyValue value) {
    return run([&]() -> Num {
        const Num words = make_tuple({make_str("two-sided"), make_str("greater"), make_str("less")});
        // The match is on the whole word, so "two" or "Greater" is refused.
        if (!contains(words, value)) fail(value_error("alternative must be two-sided, greater or less"));
        return PyValue::none();
    });
}

}  // namespace qv::stats
