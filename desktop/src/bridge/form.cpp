#include "bridge/form.h"

#include "stats_model/registration.h"

namespace qv::desktop {

namespace {

std::string declared_unit(const Model& model, std::string_view kind) {
    const Kind* k = find_kind(model.pack, kind);
    return k ? k->unit : std::string();
}

// Value and unit texts from the worked example, or empty and the declared unit.
void prefill(FormInput& row, const CapData* cap) {
    const ExampleValue* ex = cap ? cap->example_for(row.symbol) : nullptr;
    row.value = ex ? ex->value : std::string();
    row.value_unit = ex && !ex->unit.empty() ? ex->unit : row.unit;
    row.example_value = row.value;
    row.example_unit = row.value_unit;
}

std::string spaced(std::string s) {
    for (char& c : s)
        if (c == '_') c = ' ';
    return s;
}

CapabilityForm formula_form(const Model& model, const CapData* cap, const Formula& formula) {
    CapabilityForm form;
    form.key = formula.key;
    bool target_is_symbol = false;
    for (const FormulaSymbol& sym : formula.symbols) {
        FormInput row;
        row.symbol = sym.name;
        row.meaning = sym.desc.empty() ? spaced(sym.kind) : sym.desc;
        row.unit = declared_unit(model, sym.kind);
        row.type = "number";
        row.required = !sym.default_value.has_value();
        prefill(row, cap);
        form.inputs.push_back(std::move(row));
        if (cap && cap->target && *cap->target == sym.name) target_is_symbol = true;
    }
    form.target = target_is_symbol ? cap->target : std::optional<std::string>(formula.lhs);
    form.default_target = form.target;
    form.offers_find = true;
    return form;
}

}  // namespace

std::optional<CapabilityForm> build_form_from(const Model& model, const CapData* cap, std::string_view key) {
    for (const Formula& f : model.pack.formulas)
        if (f.key == key) return formula_form(model, cap, f);
    const Procedure* proc = find_procedure(model.pack, key);
    if (!proc) return std::nullopt;
    CapabilityForm form;
    form.key = proc->key;
    for (const ProcedureInput& in : proc->inputs) {
        FormInput row;
        row.symbol = in.symbol;
        row.meaning = in.meaning;
        row.unit = declared_unit(model, in.kind);
        row.type = in.type.empty() ? "number" : in.type;
        row.choices = in.choices;
        row.required = in.required;
        prefill(row, cap);
        form.inputs.push_back(std::move(row));
    }
    return form;
}

std::optional<CapabilityForm> build_form(std::string_view key) {
    const Model& model = stats::statistics_model();
    const ModelIndex* index = load_model_index(kModelId);
    return build_form_from(model, index ? index->find_cap(key) : nullptr, key);
}

}  // namespace qv::desktop
