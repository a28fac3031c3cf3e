// How a procedure body written as a formula (base/formula.h) stops: a failed
// runtime step throws its error, and run() turns it back into the PyResult
// every caller outside the body sees.
#pragma once

#include <utility>

#include "runtime/iter.h"
#include "runtime/value.h"

namespace qv::stats {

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
