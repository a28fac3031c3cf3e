// The statistics model's native solver: selects the procedure by key, fills
// each parameter from the coerced inputs or its default, runs the compute
// body and hands its result to the self-checking runner.
//
// The parameters are the inputs of the loaded procedure record (symbol,
// required, "default"); the code adds only the body of each key. Adding a
// procedure is one line in procedure_table.cpp plus its body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <string_view>
#include <utility>
#include <vector>

#include "base/num.h"
#include "model/pack.h"
#include "runtime/value.h"

namespace qv::stats {

// One parameter of a procedure: required, or optional with a default that is
// None, a Str or a Float. Holds no PyValue, so the table can be shared by
// every thread; the default is made afresh for each call.
struct ProcedureParam {
    enum class Default : uint8_t { Required, None, Str, Float };
    std::string_view symbol;
    Default dflt = Default::Required;
    std::string_view text;   // Str default
    double number = 0.0;     // Float default

    bool required() const noexcept { return dflt == Default::Required; }
    // A new value of the default (None for a required parameter).
    PyValue default_value() const;
};

constexpr ProcedureParam req(std::string_view symbol) { return {symbol, ProcedureParam::Default::Required, {}, 0.0}; }
constexpr ProcedureParam opt_none(std::string_view symbol) { return {symbol, ProcedureParam::Default::None, {}, 0.0}; }
constexpr ProcedureParam opt_str(std::string_view symbol, std::string_view text) {
    return {symbol, ProcedureParam::Default::Str, text, 0.0};
}
constexpr ProcedureParam opt_float(std::string_view symbol, double x) {
    return {symbol, ProcedureParam::Default::Float, {}, x};
}

// A compute body seen through one signature: the parameter values in order,
// taken over by the body.
using ComputeBody = PyResult (*)(std::span<PyValue> args);

struct ProcedureEntry {
    std::string_view key;
    std::vector<ProcedureParam> params;
    ComputeBody body = nullptr;
    std::size_t arity = 0;  // parameters the body takes; equals params.size()
};

namespace detail {
template <class F> struct BodyArity;
template <class... A> struct BodyArity<PyResult (*)(A...)> {
    static constexpr std::size_t value = sizeof...(A);
};
template <class... A> struct BodyArity<Num (*)(A...)> {
    static constexpr std::size_t value = sizeof...(A);
};

// A body written as a formula stops by throwing; its error becomes the result
// here, so nothing past this point sees the throw.
template <auto F, std::size_t... I>
PyResult call_body(std::span<PyValue> args, std::index_sequence<I...>) {
    if constexpr (std::is_same_v<decltype(F(std::move(args[I])...)), PyResult>) {
        return F(std::move(args[I])...);
    } else {
        return run(F, std::move(args[I])...);
    }
}
}  // namespace detail

// What every answer of a procedure passes through before it is shown (for
// the tests: data of extreme magnitude told as an input error).
using BodyGuard = PyResult (*)(PyResult);

// The guard of a procedure registered without one: the answer as it is.
inline PyResult unguarded(PyResult r) { return r; }

// The uniform caller of a body written with one parameter per input:
// body<&mean> calls mean(std::move(args[0])). The guard is a function, never
// null: the sanitizer build cannot compare a function's address at compile time.
template <auto F, BodyGuard Guard = &unguarded>
PyResult body(std::span<PyValue> args) {
    constexpr std::size_t n = detail::BodyArity<decltype(F)>::value;
    if (args.size() != n) return type_error("wrong number of procedure arguments");
    return Guard(detail::call_body<F>(args, std::make_index_sequence<n>{}));
}

template <auto F>
ProcedureEntry entry(std::string_view key, std::vector<ProcedureParam> params) {
    return ProcedureEntry{key, std::move(params), &body<F>, detail::BodyArity<decltype(F)>::value};
}

// The parameter an input of the model data declares: its "default" (a text
// gives a Str, a number a Float), else required, else None.
ProcedureParam param_of(const ProcedureInput& input);

// A key and its compute body; the body's name is the key.
struct ProcedureBody {
    std::string_view key;
    ComputeBody body = nullptr;
    std::size_t arity = 0;
};

template <auto F, BodyGuard Guard = &unguarded>
ProcedureBody body_of(std::string_view key) {
    return ProcedureBody{key, &body<F, Guard>, detail::BodyArity<decltype(F)>::value};
}

#define QV_PROCEDURE(name) ::qv::stats::body_of<&name>(#name)
// The same, with every answer passed through `guard` first.
#define QV_GUARDED_PROCEDURE(name, guard) ::qv::stats::body_of<&name, &guard>(#name)

// The compute body of every procedure key, in a fixed order (procedure_table.cpp).
const std::vector<ProcedureBody>& procedure_bodies();

// Every procedure: its body with the parameters of the statistics model's
// record of the same key (none when the model has no such record). Built
// once, read-only.
const std::vector<ProcedureEntry>& procedure_entries();

// The entry whose key equals `key` byte for byte; null when there is none.
// Allocates nothing.
const ProcedureEntry* find_procedure_entry(std::string_view key) noexcept;

// The parameter values of `entry` from the inputs: the stated input through
// input_to_value, else the default. Nothing when a required one is absent.
std::optional<std::vector<PyValue>> procedure_arguments(const ProcedureEntry& entry, const ProcedureInputs& inputs);

// The NativeSolver of the statistics model.
ProcedureAnswer dispatch_procedure(std::string_view key, const ProcedureInputs& inputs);

}  // namespace qv::stats
