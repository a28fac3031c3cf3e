/*
 * Carries a filled-in form to the solver and its answer back to the page, with JSON text on both
 * sides of the call. compute_answer picks the model's index, and compute_answer_with writes the
 * request, times the solver and has read_answer turn the reply into names, values, units and an
 * explanation. The inputs are written twice: as text for the solver, and as typed values that skip
 * it and later fill the explanation template. No state is kept between calls.
 */
#include "bridge/compute_bridge.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "compute/solve_json.h"
#include "text/utf8.h"
#include "json/json.h"
#include "model/explain.h"
#include "compute/solve_json.h"
#include "text/ascii.h"

namespace qv::desktop {

namespace {

// Lowers ASCII letters of a only, so b must be given in lower case: "TRUE" matches "true", but not
// the other way round.
bool equals_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}


// An optional sign and one or more digits: the number without leading zeros.
std::optional<json::Value> integer_value(std::string_view v) {
    bool minus = false;
    if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
        minus = v[0] == '-';
        v.remove_prefix(1);
    }
    // A sign on its own ends here, as nothing is left after it.
    if (v.empty()) return std::nullopt;
    for (char c : v)
        if (!is_ascii_digit(c)) return std::nullopt;
    // "-007" becomes "-7" and "000" becomes "0". The digits travel as text, not through an int or
    // double, so a long number neither overflows nor gets rounded here.
    std::size_t first = v.find_first_not_of('0');
    std::string digits = first == std::string_view::npos ? "0" : std::string(v.substr(first));
    return json::Value::from_number_text((minus ? "-" : "") + digits);
}

// A finite decimal written with digits, points, signs and exponents only.
std::optional<json::Value> decimal_value(std::string_view v) {
    std::string_view body = v;
    bool minus = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        minus = body[0] == '-';
        body.remove_prefix(1);
    }
    // The sign is taken off first because from_chars does not accept a leading plus. Asking for a
    // digit or point next turns away "inf", "nan" and a second sign, as in "--5".
    if (body.empty() || !(is_ascii_digit(body[0]) || body[0] == '.')) return std::nullopt;
    for (char c : body)
        if (!(is_ascii_digit(c) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E')) return std::nullopt;
    double d = 0.0;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), d, std::chars_format::general);
    // The whole text must be used up: "1.5.2" parses as 1.5 and stops early, so it is refused.
    // "1e999" is refused as out of range.
    if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(d)) return std::nullopt;
    return json::Value::from_double(minus ? -d : d);
}

// The nanosecond part may be negative and is made good by the seconds: from 1.9 s to 2.1 s gives 1
// - 0.8 = 0.2 s, or 200 ms. A negative span counts as 0.
double elapsed_ms(const timespec& a, const timespec& b) {
    double s = static_cast<double>(b.tv_sec - a.tv_sec) + static_cast<double>(b.tv_nsec - a.tv_nsec) / 1e9;
    return s < 0.0 ? 0.0 : s * 1000.0;
}

std::string compact(const json::Value& v) { return json::write(v); }

// The text for reading, with null shown as "none". What value_text cannot render falls back to
// JSON.
std::string display_text(const json::Value& v) {
    if (v.is_null()) return "none";
    if (const bool* b = v.if_bool()) return *b ? "true" : "false";
    if (auto t = value_text(v)) return *t;
    return compact(v);
}

// Unlike display_text, this keeps a number exactly as the answer wrote it, and a string without
// its quotes.
std::string raw_text(const json::Value& v) {
    if (const json::Number* n = v.if_number()) return std::string(n->text());
    if (const std::string* s = v.if_string()) return *s;
    return compact(v);
}

struct Row {
    std::string name;
    json::Value value;
    std::string unit;  // as the answer gave it
};

// Accepts two shapes of answer. A non-empty "values" array gives one row for each entry, read as
// [name, value, unit]; otherwise a "value" that is not null gives a single row. With neither, the
// result is empty.
std::vector<Row> answer_rows(const json::Value& answer, const ComputeRequest& request) {
    std::vector<Row> rows;
    const json::Value& values = answer.get("values");
    if (values.is_array() && values.size() > 0) {
        for (const json::Value& e : values.items()) {
            Row row;
            // An entry that is not an array, or lacks parts, still gives a row with those fields
            // left empty, so rows and entries keep the same count and order.
            if (e.is_array()) {
                if (e.size() >= 1 && e.at(0).is_string()) row.name = *e.at(0).if_string();
                if (e.size() >= 2) row.value = e.at(1);
                if (e.size() >= 3 && e.at(2).is_string()) row.unit = *e.at(2).if_string();
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }
    const json::Value* value = answer.find("value");
    if (value && !value->is_null()) {
        Row row;
        const json::Value& target = answer.get("target");
        // The answer's own target comes first, then the one requested, then the plain word
        // "value".
        row.name = target.is_string() ? *target.if_string() : request.target ? *request.target : "value";
        row.value = *value;
        const json::Value& unit = answer.get("unit");
        if (unit.is_string()) row.unit = *unit.if_string();
        rows.push_back(std::move(row));
    }
    return rows;
}

// The form's inputs are searched before the capability's outputs, so their wording wins when a
// symbol is in both. An unknown name gives an empty text.
std::string meaning_of(std::string_view name, const ComputeRequest& request, const CapData* cap) {
    for (const FormInput& in : request.inputs)
        if (in.symbol == name) return in.meaning;
    if (cap)
        for (const Output& o : cap->outputs)
            if (o.symbol == name) return o.meaning;
    return {};
}

std::optional<std::string> explanation(const std::vector<Row>& rows, const json::Value& typed_inputs,
                                       const Explain& templates) {
    // The templates see {"inputs": {...}, "outputs": {name: {value, unit}}}. The unit goes in as
    // the answer gave it, so a "1" that read_answer hides from the result list is still present
    // here.
    json::Value outputs = json::Value::object();
    for (const Row& row : rows) {
        json::Value entry = json::Value::object();
        entry.append("value", row.value);
        entry.append("unit", row.unit);
        outputs.set(row.name, std::move(entry));  // a repeat keeps its place, takes the new content
    }
    json::Value context = json::Value::object();
    context.append("inputs", typed_inputs);
    context.append("outputs", std::move(outputs));
    // The short text is tried only when the standard one is empty or cannot be filled.
    for (const std::string* t : {&templates.standard, &templates.short_text}) {
        if (t->empty()) continue;
        if (auto filled = fill_explanation(*t, context)) return filled;
    }
    return std::nullopt;
}

}  // namespace

ComputeRequest compute_request(const CapabilityForm& form) { return {form.key, form.inputs, form.target}; }

// The order of the attempts decides the type: "5" would also pass as a decimal, so integers come
// first to keep it whole. "5.0" becomes a double and "abc" stays a string. A boolean input that is
// neither true nor false goes through the same steps, so "1" becomes a number.
json::Value typed_input_value(std::string_view type, std::string_view v) {
    if (type == "boolean") {
        if (equals_ignoring_case(v, "true")) return json::Value(true);
        if (equals_ignoring_case(v, "false")) return json::Value(false);
    }
    if (auto n = integer_value(v)) return *n;
    if (auto d = decimal_value(v)) return *d;
    return json::Value(v);
}

// For a value of 12 in kg, the request holds the string "12 kg" and the typed object holds {value:
// 12, unit: "kg"}. Both are filled in the same pass, so they cover the same symbols.
RequestText write_compute_request(const ComputeRequest& request) {
    json::Value inputs = json::Value::object();
    json::Value typed = json::Value::object();
    for (const FormInput& in : request.inputs) {
        // The target is the quantity to solve for, so a value left in its field must not be sent
        // as given. Blank fields are left out as well.
        if (request.target && in.symbol == *request.target) continue;
        const std::string_view value = utf8::trim(in.value);
        if (value.empty()) continue;
        std::string_view unit;
        // An input whose own unit is empty or "1" has no dimension, and whatever value_unit holds
        // is ignored.
        if (!in.unit.empty() && in.unit != "1") unit = utf8::trim(in.value_unit);
        inputs.set(in.symbol, unit.empty() ? std::string(value) : std::string(value) + " " + std::string(unit));
        json::Value entry = json::Value::object();
        entry.append("value", typed_input_value(in.type, value));
        entry.append("unit", std::string(unit));
        typed.set(in.symbol, std::move(entry));
    }
    json::Value req = json::Value::object();
    req.append("key", request.key);
    req.append("inputs", std::move(inputs));
    // Without a target the member is still written, as null.
    req.append("target", request.target ? json::Value(*request.target) : json::Value());
    return {json::write(req), std::move(typed)};
}

std::string compute_json(const Model& model, std::string_view request_text) { return solve_json(model, request_text); }

// An answer that does not parse becomes a null value and ends as INTERNAL_ERROR, as does one whose
// outcome is not a string. Anything but SOLVED returns early with just the outcome and message.
// cap and explain may be null; meanings then come from the form's inputs alone, and the
// explanation stays unset.
ComputeOutcome read_answer(std::string_view answer_text, const ComputeRequest& request, const json::Value& typed_inputs,
                           const CapData* cap, const Explain* explain) {
    json::ParseResult parsed = json::parse(answer_text);
    const json::Value answer = parsed.ok() ? std::move(parsed).value() : json::Value();
    ComputeOutcome out;
    const json::Value& outcome = answer.get("outcome");
    out.outcome = outcome.is_string() ? *outcome.if_string() : "INTERNAL_ERROR";
    out.solved = out.outcome == "SOLVED";
    const json::Value& message = answer.get("message");
    if (message.is_string()) out.message = *message.if_string();
    if (!out.solved) return out;

    std::vector<Row> rows = answer_rows(answer, request);
    for (const Row& row : rows) {
        ResultValue v;
        v.name = row.name;
        v.meaning = meaning_of(row.name, request, cap);
        v.text = display_text(row.value);
        v.raw = raw_text(row.value);
        v.unit = row.unit == "1" ? std::string() : row.unit;
        out.values.push_back(std::move(v));
    }
    const json::Value& name = answer.get("name");
    const json::Value& equation = answer.get("equation");
    const std::string n = name.is_string() ? *name.if_string() : std::string();
    const std::string e = equation.is_string() ? *equation.if_string() : std::string();
    // The equation is added only when it says more than the name, so a name that already is the
    // equation does not appear twice.
    out.title = !e.empty() && e != n ? n + ": " + e : n;
    const json::Value& assumptions = answer.get("assumptions");
    if (assumptions.is_array())
        for (const json::Value& a : assumptions.items())
            if (a.is_string()) out.assumptions.push_back(*a.if_string());
    if (explain) out.explanation = explanation(rows, typed_inputs, *explain);
    return out;
}

ComputeResult compute_answer_with(const Model& model, const ModelIndex* index, const ComputeRequest& request) {
    RequestText req = write_compute_request(request);
    timespec start{}, end{};
    // The clock covers the solver call alone, not the writing of the request or the reading of the
    // answer. It is monotonic, so a change of the system time does not distort the figure.
    clock_gettime(CLOCK_MONOTONIC, &start);
    const std::string answer = compute_json(model, req.text);
    clock_gettime(CLOCK_MONOTONIC, &end);
    const CapData* cap = index ? index->find_cap(request.key) : nullptr;
    const Explain* explain = index ? index->find_explain(request.key) : nullptr;
    // Members in braces are evaluated from left to right, so read_answer is done before the
    // request text is moved into the result.
    ComputeResult result{read_answer(answer, request, req.typed_inputs, cap, explain), std::move(req.text)};
    result.outcome.ms = elapsed_ms(start, end);
    return result;
}

// Only the model with kModelId gets an index; any other is computed with a null one.
ComputeResult compute_answer(const ModelRegistration& model, const ComputeRequest& request) {
    const ModelIndex* index = model.id == kModelId ? load_model_index(model.id) : nullptr;
    return compute_answer_with(model.accessor(), index, request);
}

}  // namespace qv::desktop
