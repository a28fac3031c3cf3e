#include "base/constants.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace qv::stats {

namespace {

enum class SlotState : unsigned char { Unbuilt, Built, Destroyed };

// One constant of one thread. The state lives outside the value holder in a
// trivially destructible thread_local, so it can still be read while (and
// after) the thread's holders are destroyed.
struct Holder {
    PyValue value;
    SlotState* state = nullptr;
    ~Holder() {
        if (state != nullptr) *state = SlotState::Destroyed;
    }
};

[[noreturn]] void destroyed_access() {
    static const char text[] = "cannot access a Thread Local Storage value during or after destruction\n";
    std::fwrite(text, 1, sizeof text - 1, stderr);
    std::abort();
}

PyValue chart_table(const double (&factors)[9]) {
    std::vector<std::pair<PyValue, PyValue>> pairs;
    pairs.reserve(9);
    for (int n = 2; n <= 10; ++n) pairs.emplace_back(PyValue::integer(n), PyValue::real(factors[n - 2]));
    return make_dict(std::move(pairs));
}

// Factors for subgroup sizes 2 to 10.
constexpr double kA2[9] = {1.88, 1.023, 0.729, 0.577, 0.483, 0.419, 0.373, 0.337, 0.308};
constexpr double kD3[9] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.076, 0.136, 0.184, 0.223};
constexpr double kD4[9] = {3.267, 2.574, 2.282, 2.114, 2.004, 1.924, 1.864, 1.816, 1.777};
constexpr double kA3[9] = {2.659, 1.954, 1.628, 1.427, 1.287, 1.182, 1.099, 1.032, 0.975};
constexpr double kB3[9] = {0.0, 0.0, 0.0, 0.0, 0.03, 0.118, 0.185, 0.239, 0.284};
constexpr double kB4[9] = {3.267, 2.568, 2.266, 2.089, 1.97, 1.882, 1.815, 1.761, 1.716};

// Access: build on first use in the thread, then hand out a copy (for a
// table, a new reference to the thread's one Dict).
template <class Build>
PyResult access(Holder& holder, SlotState& state, Build build) {
    if (state == SlotState::Destroyed) destroyed_access();
    if (state == SlotState::Unbuilt) {
        holder.value = build();
        holder.state = &state;
        state = SlotState::Built;
    }
    return holder.value;
}

#define QS_CONSTANT(name, build)                                     \
    PyResult name() {                                                \
        thread_local constinit SlotState state = SlotState::Unbuilt; \
        thread_local Holder holder;                                  \
        return access(holder, state, [] { return build; });          \
    }

}  // namespace

QS_CONSTANT(const_e2, PyValue::real(2.66))
QS_CONSTANT(const_a2, chart_table(kA2))
QS_CONSTANT(const_d3, chart_table(kD3))
QS_CONSTANT(const_d4, chart_table(kD4))
QS_CONSTANT(const_a3, chart_table(kA3))
QS_CONSTANT(const_b3, chart_table(kB3))
QS_CONSTANT(const_b4, chart_table(kB4))

#undef QS_CONSTANT

}  // namespace qv::stats
