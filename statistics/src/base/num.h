// The value a procedure body written as a formula computes with (its
// operators are in base/formula.h), and how such a body stops: a failed
// runtime step throws its error, and run() turns it back into the PyResult
// every caller outside the body sees.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/iter.h"
#include "runtime/value.h"

namespace qv::stats {

// A Float and an Int value, as the bodies and the numerics write them.
inline PyValue real_value(double x) noexcept { return PyValue::real(x); }
inline PyValue int_value(int64_t i) noexcept { return PyValue::integer(i); }

// The error of the step that stopped a body.
struct BodyFailure {
    PyError error;
};

// Stops the body with this error.
[[noreturn]] inline void fail(PyError e) { throw BodyFailure{std::move(e)}; }

// The value of a runtime step, or the body stops with its error.
inline PyValue must(PyResult r) {
    if (!r.ok()) fail(std::move(r.error()));
    return r.take();
}
template <class T>
T must(PyOr<T> r) {
    if (!r.ok()) fail(std::move(r.error()));
    return std::move(r.value());
}

class Num {
public:
    Num() = default;
    Num(PyValue v) : v_(std::move(v)) {}        // NOLINT: implicit on purpose
    Num(PyResult r) : v_(must(std::move(r))) {}  // NOLINT
    Num(double x) : v_(PyValue::real(x)) {}      // NOLINT
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    Num(I i) : v_(PyValue::integer(static_cast<int64_t>(i))) {}  // NOLINT

    // The runtime value, for the runtime's own functions.
    operator const PyValue&() const noexcept { return v_; }  // NOLINT
    const PyValue& py() const noexcept { return v_; }

    bool is(Tag t) const noexcept { return v_.is(t); }
    int64_t as_int() const { return v_.as_int(); }
    const std::vector<PyValue>& list_items() const { return v_.list_items(); }

private:
    PyValue v_;
};

// A formula body called outside the procedure table (tests, other bodies):
// its Dict, or the error it stopped with.
template <class F, class... A>
PyResult run(F&& body, A&&... args) {
    try {
        return PyValue(std::forward<F>(body)(std::forward<A>(args)...));
    } catch (BodyFailure& f) {
        return std::move(f.error);
    }
}

}  // namespace qv::stats
