/*
 * Answers a procedure question by key: it finds the entry, lines the inputs up with the parameters
 * of the compute body, calls the body and passes the result to the checking runner. Two tables are
 * built on first use and then only read: the entries, which join each body to its model record,
 * and an index of them by key length. The index points into the entries and the entries hold views
 * of model text, so neither the model nor the entry table may change or go away afterwards.
 */
#include "stats_model/dispatch.h"

#include <array>

#include "compute/input_value.h"
#include "runtime/json_form.h"
#include "stats_model/registration.h"
#include "stats_model/runner.h"

namespace qv::stats {

// A text or number default wins over the required flag, so such an input counts as optional even
// when marked required. A default of another kind is ignored and the flag decides. The result
// keeps views of the input's text, so the input must outlive it.
ProcedureParam param_of(const ProcedureInput& input) {
    if (const std::optional<json::Value>& d = input.default_value) {
        if (d->is_string()) return opt_str(input.symbol, d->as_string());
        if (const json::Number* n = d->if_number()) return opt_float(input.symbol, n->read_double().value);
    }
    return input.required ? req(input.symbol) : opt_none(input.symbol);
}

const std::vector<ProcedureEntry>& procedure_entries() {
    static const std::vector<ProcedureEntry>* table = [] {
        const Model& model = statistics_model();
        auto* entries = new std::vector<ProcedureEntry>();  // never destroyed: workers may outlive main
        entries->reserve(procedure_bodies().size());
        for (const ProcedureBody& b : procedure_bodies()) {
            // The parameters start empty and follow the order of the record's inputs, which must
            // match the parameter order of the body, because values are passed by position.
            ProcedureEntry e{b.key, {}, b.body, b.arity};
            if (const Procedure* p = find_procedure(model.pack, b.key))
                for (const ProcedureInput& in : p->inputs) e.params.push_back(param_of(in));
            entries->push_back(std::move(e));
        }
        return entries;
    }();
    return *table;
}

// A required parameter gives None just as an optional one without a default does, so callers test
// required() first.
PyValue ProcedureParam::default_value() const {
    switch (dflt) {
        case Default::Str: return make_str(text);
        case Default::Float: return PyValue::real(number);
        case Default::Required:
        case Default::None: break;
    }
    return PyValue::none();
}

namespace {

// Keys are at most this long; longer keys match nothing.
constexpr std::size_t kMaxKeyLength = 32;

// Entries grouped by key length, so a lookup compares only keys of the
// right length and allocates nothing.
struct KeyIndex {
    std::array<std::vector<const ProcedureEntry*>, kMaxKeyLength> by_length;
    KeyIndex() {
        for (const ProcedureEntry& e : procedure_entries())
            if (e.key.size() < kMaxKeyLength) by_length[e.key.size()].push_back(&e);
    }
};

const KeyIndex& key_index() {
    static const KeyIndex* index = new KeyIndex();  // never destroyed: workers may outlive main
    return *index;
}

// Procedures that take one of two inputs: with neither stated the question
// lacks an input rather than holding a bad one.
struct AlternativePair {
    std::string_view key, first, second;
};
constexpr AlternativePair kAlternativePairs[] = {
    {"exponential_probability_above", "rate", "mean"},
    {"exponential_probability_below", "rate", "mean"},
    {"exponential_reliability", "rate", "mtbf"},
};

// Gives a pair only when both of its inputs are absent. For "exponential_reliability", stating
// either "rate" or "mtbf" gives null and the question goes on as usual.
const AlternativePair* missing_alternative(std::string_view key, const ProcedureInputs& inputs) {
    for (const AlternativePair& p : kAlternativePairs)
        if (p.key == key && !inputs.contains(std::string(p.first)) && !inputs.contains(std::string(p.second)))
            return &p;
    return nullptr;
}

}  // namespace

const ProcedureEntry* find_procedure_entry(std::string_view key) noexcept {
    // Must come before the lookup, as the key length is used as an index into the array.
    if (key.size() >= kMaxKeyLength) return nullptr;
    for (const ProcedureEntry* e : key_index().by_length[key.size()])
        if (e->key == key) return e;
    return nullptr;
}

// Gives one value per parameter, in parameter order. Inputs that match no parameter are passed
// over, and an entry without parameters gives an empty list, which is distinct from the missing
// result.
std::optional<std::vector<PyValue>> procedure_arguments(const ProcedureEntry& entry, const ProcedureInputs& inputs) {
    std::vector<PyValue> args;
    args.reserve(entry.params.size());
    for (const ProcedureParam& p : entry.params) {
        auto it = inputs.find(std::string(p.symbol));
        if (it != inputs.end()) {
            args.push_back(input_to_value(it->second));
        } else if (p.required()) {
            return std::nullopt;
        } else {
            args.push_back(p.default_value());
        }
    }
    return args;
}

ProcedureAnswer dispatch_procedure(std::string_view key, const ProcedureInputs& inputs) {
    const ProcedureEntry* entry = find_procedure_entry(key);
    if (entry == nullptr) return ProcedureAnswer::not_handled();
    // Checked before the arguments are built, so that the answer can name the two inputs to ask
    // for instead of being a plain refusal.
    if (const AlternativePair* p = missing_alternative(key, inputs))
        return ProcedureAnswer::needs_input({std::string(p->first), std::string(p->second)});
    std::optional<std::vector<PyValue>> args = procedure_arguments(*entry, inputs);
    if (!args) return ProcedureAnswer::not_handled();
    // The body may move the values out of args, so they are spent after this call; the runner is
    // given the untouched inputs and the entry instead.
    ComputeResult first = entry->body(std::span<PyValue>(*args));
    return run_procedure_checked(std::move(first), inputs, *entry);
}

}  // namespace qv::stats
