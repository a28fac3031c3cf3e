// Stated input values, the answer builders and the answer's JSON form.
#include "model/answer.h"

#include <cmath>
#include <limits>

#include "model/pack.h"

namespace qv {

// Tries the narrowest reading first: an integer, then a finite double, then the JSON value itself.
// Strings become plain text, and null, booleans, arrays and objects stay JSON.
InputValue input_from_json(const json::Value& v) {
    if (const json::Number* n = v.if_number()) {
        // Integers go first because a double cannot hold all 64-bit values: 9007199254740993 would
        // be rounded to 9007199254740992.
        if (auto i = n->to_int64()) return InputValue::integer(*i);
        const json::DoubleRead d = n->read_double();
        // Overflow is the only range result refused here; another one passes as long as the value
        // is finite.
        if (d.range != json::Range::Overflow && std::isfinite(d.value)) return InputValue::real(d.value);
        // Beyond the doubles: kept as written, so that its refusal names it so.
        return InputValue::of_json(v);
    }
    if (const std::string* s = v.if_string()) return InputValue::text(*s);
    return InputValue::of_json(v);
}

Answer outcome_answer(std::string code, std::string message) {
    Answer a;
    a.outcome = std::move(code);
    a.message = std::move(message);
    return a;
}

Answer invalid_input_answer(const Procedure& procedure, const std::vector<SiValue>& si, std::string problem) {
    Answer a;
    a.outcome = std::string(kInvalidInput);
    // The extra 3 characters are the colon, the space and the final period.
    a.message.reserve(procedure.name.size() + problem.size() + 3);
    a.message += procedure.name;
    a.message += ": ";
    a.message += problem;
    a.message += '.';
    a.solved_for = procedure.primary;
    a.si = si;
    return a;
}

Answer input_refusal_answer(const Procedure& procedure, const std::vector<SiValue>& si, std::string_view input,
                            std::string problem) {
    // Builds the usual message and then swaps its subject. This relies on the message starting
    // with exactly procedure.name: with name "Ohm", input "R" and problem "is zero", "Ohm: is
    // zero." becomes "R: is zero.". A change to the message layout in invalid_input_answer must be
    // matched here.
    Answer a = invalid_input_answer(procedure, si, std::move(problem));
    a.message.replace(0, procedure.name.size(), input);
    return a;
}

Answer internal_error_answer() {
    return outcome_answer(std::string(kInternalError), std::string(kInternalErrorMessage));
}

// Every member is a value type (texts, vectors, JSON documents), so the
// member-wise copy is already deep.
Answer answer_clone(const Answer& a) { return a; }

std::string json_double_text(double x) { return json::double_json(x); }

// Writes the text directly, without building a JSON tree. The member order and the conditions for
// leaving a member out are repeated in answer_json_object, so a change to one function has to be
// made in the other as well. The first four members are written for any answer, with null for a
// missing value or unit, while the later ones appear only when they are set.
std::string answer_json_text(const Answer& a) {
    std::string out;
    out.reserve(128);
    out += "{\"outcome\":";
    json::write_string(a.outcome, out);
    out += ",\"message\":";
    json::write_string(a.message, out);
    out += ",\"value\":";
    // A value that is present but not finite is also written as null, so in the text it looks the
    // same as a missing one.
    if (a.value) json::write_double(*a.value, out);
    else out += "null";
    out += ",\"unit\":";
    if (a.unit) json::write_string(*a.unit, out);
    else out += "null";
    // Presence of the optional decides here, not emptiness: a solved_for that holds an empty
    // string is still written.
    if (a.solved_for) {
        out += ",\"solved_for\":";
        json::write_string(*a.solved_for, out);
    }
    if (!a.si.empty()) {
        out += ",\"si\":[";
        // Each entry is a [symbol, number] pair, so R = 2 is written as ["R",2.0]. A list keeps
        // the order of the vector and allows a symbol to occur twice.
        for (size_t i = 0; i < a.si.size(); ++i) {
            if (i) out += ',';
            out += '[';
            json::write_string(a.si[i].symbol, out);
            out += ',';
            json::write_double(a.si[i].value, out);
            out += ']';
        }
        out += ']';
    }
    if (!a.values.empty()) {
        out += ",\"values\":[";
        for (size_t i = 0; i < a.values.size(); ++i) {
            if (i) out += ',';
            out += '[';
            json::write_string(a.values[i].name, out);
            out += ',';
            // The value is already JSON, so a number keeps its stored text here instead of passing
            // through a double.
            json::write(a.values[i].value, out);
            out += ',';
            // The unit is written even when empty, which keeps each entry at three elements.
            json::write_string(a.values[i].unit, out);
            out += ']';
        }
        out += ']';
    }
    if (a.target) {
        out += ",\"target\":";
        json::write_string(*a.target, out);
    }
    // A plain string has no separate absent state, so empty means that the member is left out. The
    // same holds for name and equation below.
    if (!a.phrase.empty()) {
        out += ",\"phrase\":";
        json::write_string(a.phrase, out);
    }
    if (!a.assumptions.empty()) {
        out += ",\"assumptions\":[";
        for (size_t i = 0; i < a.assumptions.size(); ++i) {
            if (i) out += ',';
            json::write_string(a.assumptions[i], out);
        }
        out += ']';
    }
    if (!a.name.empty()) {
        out += ",\"name\":";
        json::write_string(a.name, out);
    }
    if (!a.equation.empty()) {
        out += ",\"equation\":";
        json::write_string(a.equation, out);
    }
    out += '}';
    return out;
}

// Builds the members in the order that answer_json_text writes them. The order matters because the
// JSON writer emits members as stored.
json::Value answer_json_object(const Answer& a) {
    json::Value o = json::Value::object();
    o.append("outcome", a.outcome);
    o.append("message", a.message);
    // Both arms are JSON values, so the member is appended in either case and its place in the
    // object stays fixed.
    o.append("value", a.value ? json::Value::from_double(*a.value) : json::Value());
    o.append("unit", a.unit ? json::Value(*a.unit) : json::Value());
    if (a.solved_for) o.append("solved_for", *a.solved_for);
    if (!a.si.empty()) {
        json::Value si = json::Value::array();
        for (const SiValue& s : a.si) {
            json::Value pair = json::Value::array();
            pair.push_back(s.symbol);
            pair.push_back(json::Value::from_double(s.value));
            si.push_back(std::move(pair));
        }
        o.append("si", std::move(si));
    }
    if (!a.values.empty()) {
        json::Value vs = json::Value::array();
        for (const AnswerValue& v : a.values) {
            json::Value triple = json::Value::array();
            // Name, value and unit go in by position, so their order here must stay that of the
            // text form.
            triple.push_back(v.name);
            triple.push_back(v.value);
            triple.push_back(v.unit);
            vs.push_back(std::move(triple));
        }
        o.append("values", std::move(vs));
    }
    if (a.target) o.append("target", *a.target);
    if (!a.phrase.empty()) o.append("phrase", a.phrase);
    if (!a.assumptions.empty()) {
        json::Value as = json::Value::array();
        for (const std::string& s : a.assumptions) as.push_back(s);
        o.append("assumptions", std::move(as));
    }
    if (!a.name.empty()) o.append("name", a.name);
    if (!a.equation.empty()) o.append("equation", a.equation);
    return o;
}

}  // namespace qv
