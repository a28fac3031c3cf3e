#include "stats_model/runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "base/formula.h"
#include "compute/input_value.h"
#include "runtime/budget.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/json_form.h"
#include "runtime/methods.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "runtime/text.h"

namespace qv::stats {

namespace {

constexpr double kPassResidual = 1e-9;

// One whole line per call, so lines of several threads never interleave.
void debug_line(std::string_view head, std::string_view detail) {
    std::string line;
    line.reserve(head.size() + detail.size() + 1);
    line.append(head).append(detail).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// A conversion failure that makes two results incomparable rather than broken.
bool incomparable(const PyError& e) {
    return e.kind == ErrKind::Value || e.kind == ErrKind::Type ||
           (e.kind == ErrKind::Other && e.msg == "TypeError");
}

bool is_sequence(const PyValue& v) { return v.is(Tag::List) || v.is(Tag::Tuple); }

const std::vector<PyValue>& sequence_items(const PyValue& v) {
    return v.is(Tag::List) ? v.list_items() : v.tuple_items();
}

// The largest residual of the parts by max() (the first of equals wins), 0.0 for none.
Num largest(std::vector<PyValue> parts) {
    if (parts.empty()) return PyValue::real(0.0);
    bool floats = true;
    for (const PyValue& p : parts) floats = floats && p.is(Tag::Float);
    if (floats) {
        // max() of Floats, each comparison counted as its `<` would be.
        std::size_t best = 0;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (!count_work_step()) fail(work_limit_error());
            if (parts[best].as_float() < parts[i].as_float()) best = i;
        }
        return std::move(parts[best]);
    }
    PyValue list = make_list(std::move(parts));
    return builtin_min_max(std::span<const PyValue>(&list, 1), true);
}

bool plain_number(const PyValue& v) { return v.is(Tag::Float) || v.is(Tag::Int); }

// compare_results of two Floats or Ints: the same arithmetic on doubles,
// with the steps its counted operators (-, <=, the max's <, /) would take.
Num plain_residual(const PyValue& a, const PyValue& b) {
    const double x = a.is(Tag::Float) ? a.as_float() : static_cast<double>(a.as_int());
    const double y = b.is(Tag::Float) ? b.as_float() : static_cast<double>(b.as_int());
    if (!std::isfinite(x) || !std::isfinite(y)) return PyValue::real(x == y ? 0.0 : 1.0);
    if (!count_work_step()) fail(work_limit_error());
    const double d = std::fabs(x - y);
    if (!count_work_step()) fail(work_limit_error());
    if (d <= 1e-15) return PyValue::real(0.0);
    if (!count_work_step()) fail(work_limit_error());
    const double scale = std::fabs(x) < std::fabs(y) ? std::fabs(y) : std::fabs(x);
    if (!count_work_step()) fail(work_limit_error());
    return PyValue::real(d / scale);
}

bool non_finite_float(const PyValue& v) { return v.is(Tag::Float) && !std::isfinite(v.as_float()); }

// Outputs whose infinity is an answer in its own right (an exact fit's F,
// a Weibull hazard or mean life beyond the doubles).
bool infinity_is_an_answer(std::string_view key, std::string_view output) {
    return (key == "multiple_linear_regression" && output == "f") ||
           (key == "weibull_reliability" && (output == "hazard_rate" || output == "mttf"));
}

// A Float output (or an item of a List output) that is infinite or NaN where
// the true value is a number: the data carried an intermediate beyond the
// doubles, which the user hears as such rather than as a null.
bool has_unplanned_non_finite(const PyValue& result, std::string_view key) {
    for (const auto& [name, value] : result.dict_items()) {
        if (!name.is(Tag::Str) || infinity_is_an_answer(key, name.as_str())) continue;
        if (non_finite_float(value)) return true;
        if (is_sequence(value))
            for (const PyValue& item : sequence_items(value))
                if (non_finite_float(item)) return true;
    }
    return false;
}

}  // namespace

bool debug_enabled() noexcept { return std::getenv("QV_DEBUG") != nullptr; }

std::string residual_text(double residual) {
    if (std::isnan(residual)) return "NaN";
    if (std::isinf(residual)) return residual > 0 ? "inf" : "-inf";
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, residual, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

namespace {

// compare_results as a formula: a failed step stops the comparison.
Num residual(const PyValue& a, const PyValue& b) {
    if (plain_number(a) && plain_number(b)) return plain_residual(a, b);
    // Dicts: the same keys in the same order, then the worst member.
    if (a.is(Tag::Dict) || b.is(Tag::Dict)) {
        if (!(a.is(Tag::Dict) && b.is(Tag::Dict))) return PyValue::real(1.0);
        Num keys_a = call_method(a, "keys", {});
        Num keys_b = call_method(b, "keys", {});
        if (!values_equal(keys_a, keys_b)) return PyValue::real(1.0);
        std::vector<PyValue> parts;
        for (const PyValue& k : keys_a.list_items()) {
            Num va = getitem(a, k);
            Num vb = getitem(b, k);
            parts.push_back(residual(va, vb));
        }
        return largest(std::move(parts));
    }
    // Lists and Tuples (either with either): member by member.
    if (is_sequence(a) || is_sequence(b)) {
        if (!(is_sequence(a) && is_sequence(b))) return PyValue::real(1.0);
        const auto& ia = sequence_items(a);
        const auto& ib = sequence_items(b);
        if (ia.size() != ib.size()) return PyValue::real(1.0);
        std::vector<PyValue> parts;
        parts.reserve(ia.size());
        for (size_t i = 0; i < ia.size(); ++i)
            parts.push_back(plain_number(ia[i]) && plain_number(ib[i]) ? plain_residual(ia[i], ib[i])
                                                                       : residual(ia[i], ib[i]));
        return largest(std::move(parts));
    }
    if (a.is(Tag::None) || b.is(Tag::None)) return PyValue::real(a.is(Tag::None) && b.is(Tag::None) ? 0.0 : 1.0);
    if (a.is(Tag::Str) || b.is(Tag::Str)) return PyValue::real(values_equal(a, b) ? 0.0 : 1.0);

    // Kept as results: a conversion that fails this way makes the two
    // incomparable rather than the check broken.
    PyResult fx = builtin_float(a);
    if (!fx.ok() && incomparable(fx.error())) return PyValue::real(1.0);
    const Num x = std::move(fx);
    PyResult fy = builtin_float(b);
    if (!fy.ok() && incomparable(fy.error())) return PyValue::real(1.0);
    const Num y = std::move(fy);

    if (!(isfinite(x) && isfinite(y))) return PyValue::real(values_equal(x, y) ? 0.0 : 1.0);

    Num d = abs(x - y);
    if (d <= 1e-15) return PyValue::real(0.0);
    return d / max_of(abs(x), abs(y));
}

}  // namespace

PyResult compare_results(PyValue a, PyValue b) { return run(residual, a, b); }

namespace {

// The second run: parameters fetched from a Dict of freshly converted
// inputs, the body run again, and the two results compared.
Num second_run_residual(const ProcedureInputs& inputs, const ProcedureEntry& entry, const PyValue& first) {
    std::vector<std::pair<PyValue, PyValue>> pairs;
    pairs.reserve(inputs.size());
    for (const auto& [symbol, value] : inputs) pairs.emplace_back(make_str(symbol), input_to_value(value));
    PyValue fresh = make_dict(std::move(pairs));

    std::vector<PyValue> args;
    args.reserve(entry.params.size());
    for (const ProcedureParam& p : entry.params) {
        PyValue key = make_str(p.symbol);
        if (p.required()) {
            args.push_back(must(getitem(fresh, key)));
        } else {
            PyValue get_args[2] = {std::move(key), p.default_value()};
            args.push_back(must(call_method(fresh, "get", std::span<const PyValue>(get_args, 2))));
        }
    }
    // The arguments are now the inputs' only holders, so a long list is read
    // in place rather than copied.
    fresh = PyValue();
    Num second = entry.body(std::span<PyValue>(args));
    return residual(second, first);
}

// Whether an input holds a number of extreme size: one whose square (or
// product with another) leaves the doubles, or a tiny one that a division
// by it would carry out of them. Below that size no sum of a list of any
// length the program reads leaves them.
bool holds_extreme_number(const CoercedInput& in) {
    auto extreme = [](double x) {
        const double m = std::fabs(x);
        return m > 1e150 || (m > 0.0 && m < 1e-150);
    };
    switch (in.kind()) {
    case CoercedInput::Kind::Number: return extreme(in.as_number());
    case CoercedInput::Kind::Vector: return std::any_of(in.as_vector().begin(), in.as_vector().end(), extreme);
    case CoercedInput::Kind::Matrix:
        return std::any_of(in.as_matrix().values().begin(), in.as_matrix().values().end(), extreme);
    default: return false;
    }
}

// A refusal saying that a result left the range of doubles.
bool overflow_refusal(std::string_view message) {
    return message.ends_with("exceeds the largest floating-point number") ||
           message == "the values are too large in magnitude for floating-point arithmetic" ||
           message == "the values are too small in magnitude for floating-point arithmetic";
}

// A body's refusal, worded for the one input that causes it when there is
// one: a message that starts with an input's name ("x: ...") is about that
// input; a result that left the range of doubles is caused by the one input
// holding numbers of extreme size, when only one does.
ProcedureAnswer refusal(std::string message, const ProcedureInputs& inputs, const ProcedureEntry& entry) {
    for (const ProcedureParam& p : entry.params) {
        std::string_view m = message;
        if (m.size() > p.symbol.size() + 2 && m.starts_with(p.symbol) && m.substr(p.symbol.size(), 2) == ": ")
            return ProcedureAnswer::invalid_input_of(std::string(p.symbol), message.substr(p.symbol.size() + 2));
    }
    if (overflow_refusal(message)) {
        std::string cause;
        int extreme = 0;
        for (const ProcedureParam& p : entry.params) {
            auto it = inputs.find(std::string(p.symbol));
            if (it == inputs.end() || !holds_extreme_number(it->second)) continue;
            cause = std::string(p.symbol);
            ++extreme;
        }
        if (extreme == 1) return ProcedureAnswer::invalid_input_of(std::move(cause), std::move(message));
    }
    return ProcedureAnswer::invalid_input(std::move(message));
}

}  // namespace

ProcedureAnswer run_procedure_checked(ComputeResult first, const ProcedureInputs& inputs,
                                      const ProcedureEntry& entry) {
    if (!first.ok()) {
        const PyError& e = first.error();
        if (e.kind == ErrKind::Value) return refusal(e.msg, inputs, entry);
        if (debug_enabled()) debug_line("internal error: ", py_error_debug(e));
        return ProcedureAnswer::not_handled();
    }
    PyValue result = first.take();
    if (!result.is(Tag::Dict)) return ProcedureAnswer::not_handled();
    if (has_unplanned_non_finite(result, entry.key))
        return refusal("the values are too large in magnitude for floating-point arithmetic", inputs, entry);

    std::vector<OutputValue> outputs;
    outputs.reserve(result.dict_items().size());
    for (const auto& [key, value] : result.dict_items()) outputs.push_back({value_to_string(key), value_to_json(value)});

    double residual = std::nan("");
    PyResult compared = run(second_run_residual, inputs, entry, result);
    if (compared.ok()) {
        Expected<double> r = to_f64(compared.value());
        if (r.ok()) {
            residual = *r;
        } else if (debug_enabled()) {
            debug_line("check error: ", py_error_debug(r.error()));
        }
    } else if (debug_enabled()) {
        debug_line("check error: ", py_error_debug(compared.error()));
    }
    if (!(residual <= kPassResidual) && debug_enabled()) debug_line("check failed: residual ", residual_text(residual));
    return ProcedureAnswer::solved(std::move(outputs), residual);
}

}  // namespace qv::stats
