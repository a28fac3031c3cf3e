/*
 * Builds the editable form of a capability from the model and its worked example, and words which
 * inputs are still lacking once an answer has asked for more. A key is looked up among the
 * formulas first and then among the procedures, and both kinds fill their rows through the same
 * prefill step. The lacking inputs are worked out from the request text that was sent, not from
 * the values the form holds now. The engine's message is consulted only when no required row is
 * lacking.
 */
#include "bridge/form.h"

#include <algorithm>

#include "json/json.h"
#include "stats_model/registration.h"

namespace qv::desktop {

namespace {

// An unknown kind gives an empty unit, not "1".
std::string declared_unit(const Model& model, std::string_view kind) {
    const Kind* k = find_kind(model.pack, kind);
    return k ? k->unit : std::string();
}

// Value and unit texts from the worked example, or empty and the declared unit.
void prefill(FormInput& row, const CapData* cap) {
    const ExampleValue* ex = cap ? cap->example_for(row.symbol) : nullptr;
    row.value = ex ? ex->value : std::string();
    row.value_unit = ex && !ex->unit.empty() ? ex->unit : row.unit;
    // Copies of the starting texts, so that edits to value and value_unit leave the example as it
    // was.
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
        // A symbol with a default may be left out of a request.
        row.required = !sym.default_value.has_value();
        prefill(row, cap);
        form.inputs.push_back(std::move(row));
        if (cap && cap->target && *cap->target == sym.name) target_is_symbol = true;
    }
    // The example's target counts only when it is one of the formula's symbols; otherwise the
    // left-hand side is solved for. With symbols a and b and left-hand side y, an example target b
    // gives b, and an example target q gives y.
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
    // A procedure's form keeps an empty target and offers_find false.
    CapabilityForm form;
    form.key = proc->key;
    for (const ProcedureInput& in : proc->inputs) {
        FormInput row;
        row.symbol = in.symbol;
        row.meaning = in.meaning;
        row.unit = declared_unit(model, in.kind);
        row.type = in.type.empty() ? "number" : in.type;
        row.choices = in.choices;
        row.min_length = in.min_length;
        row.required = in.required;
        prefill(row, cap);
        form.inputs.push_back(std::move(row));
    }
    return form;
}

std::optional<CapabilityForm> build_form(std::string_view key) {
    const Model& model = stats::statistics_model();
    const ModelIndex* index = load_model_index(kModelId);
    // Without an index the form is still built, only with no example values in its rows.
    return build_form_from(model, index ? index->find_cap(key) : nullptr, key);
}

namespace {

std::string count_word(std::uint64_t n) {
    static const char* const kWords[] = {"none", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    // 9 gives "nine", 10 gives "10".
    return n < 10 ? kWords[n] : std::to_string(n);
}

// The words of a meaning without a closing "(x)" that repeats the symbol
// the line already names.
std::string meaning_words(const FormInput& row) {
    std::string m = row.meaning;
    const std::string tail = " (" + row.symbol + ")";
    // For the symbol x, "the data values (x)" becomes "the data values". The strict comparison
    // keeps a meaning that is nothing but the tail, so it is not cut to empty.
    if (m.size() > tail.size() && m.compare(m.size() - tail.size(), tail.size(), tail) == 0)
        m.resize(m.size() - tail.size());
    return m;
}

const FormInput* row_of(const CapabilityForm& form, std::string_view symbol) {
    for (const FormInput& in : form.inputs)
        if (in.symbol == symbol) return &in;
    return nullptr;
}

// The symbols an engine message "key needs a, b (...)" or "key needs a or
// b (...)" names.
std::vector<std::string> named_as_needed(std::string_view message) {
    std::vector<std::string> out;
    const std::size_t at = message.find(" needs ");
    if (at == std::string_view::npos) return out;
    std::string_view rest = message.substr(at + 7);
    rest = rest.substr(0, rest.find(" ("));
    while (!rest.empty()) {
        // npos is the largest value, so min picks the nearer separator and is npos only when
        // neither is left. "k needs a, b or c (lists)" leaves "a, b or c", which yields a, b and c
        // in three rounds.
        std::size_t cut = std::min(rest.find(", "), rest.find(" or "));
        std::string_view name = rest.substr(0, cut);
        if (!name.empty()) out.emplace_back(name);
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + (rest.compare(cut, 2, ", ") == 0 ? 2 : 4));
    }
    return out;
}

}  // namespace

std::string wanted_input_text(const FormInput& row) {
    std::string text = row.symbol;
    std::string words = meaning_words(row);
    if (!words.empty()) text += ": " + words;
    // A vector with no minimum, or a minimum of 0, still asks for "at least one"; a minimum of 3
    // reads "at least three".
    if (row.type == "vector" || row.min_length)
        text += ", at least " + count_word(std::max<std::uint64_t>(row.min_length.value_or(1), 1));
    return text;
}

MissingInputs missing_inputs(const CapabilityForm& form, std::string_view request_text,
                             std::string_view engine_message) {
    MissingInputs out;
    json::ParseResult parsed = json::parse(request_text);
    if (!parsed.ok()) return out;
    const json::Value& request = parsed.value();
    const json::Value& given = request.get("inputs");
    const std::string* target = request.get("target").if_string();
    // A row counts as sent when its symbol is a member of the request's inputs, whatever value it
    // has there.
    auto sent = [&](const FormInput& in) { return given.is_object() && given.find(in.symbol) != nullptr; };
    for (const FormInput& in : form.inputs)
        if (in.required && !(target && in.symbol == *target) && !sent(in)) out.symbols.push_back(in.symbol);
    if (!out.symbols.empty()) {
        // Each symbol here was taken from form.inputs, so row_of finds its row and the dereference
        // holds.
        for (const std::string& symbol : out.symbols) {
            if (!out.message.empty()) out.message += " ";
            out.message += "Enter " + wanted_input_text(*row_of(form, symbol)) + ".";
        }
        return out;
    }
    // Inputs wanted one of several: the engine names them.
    std::string either;
    for (const std::string& name : named_as_needed(engine_message)) {
        const FormInput* in = row_of(form, name);
        // A name with no row in the form, or one already sent, is passed over; if that leaves
        // none, both symbols and message stay empty.
        if (!in || sent(*in)) continue;
        out.symbols.push_back(name);
        either += (either.empty() ? "" : ", or ") + wanted_input_text(*in);
    }
    if (!out.symbols.empty()) out.message = "Enter " + either + ".";
    return out;
}

}  // namespace qv::desktop
