// The JSON compute entry at the desktop boundary.
#include "compute/solve_json.h"

#include <utility>

#include "compute/last_answer.h"
#include "runtime/budget.h"

namespace qv {

namespace {

// input_from_json, but a text, an array or an object moves out of the
// document instead of being copied: a long list is then held once.
InputValue take_input(json::Value& v) {
    if (std::string* s = v.if_string()) return InputValue::text(std::move(*s));
    if (v.is_array() || v.is_object()) return InputValue::of_json(std::move(v));
    return input_from_json(v);
}

// request_inputs on a document the caller gives up.
std::vector<NamedInput> take_request_inputs(json::Value& request) {
    std::vector<NamedInput> out;
    json::Value* inputs = request.find("inputs");
    if (!inputs) return out;
    if (inputs->is_object()) {
        out.reserve(inputs->size());
        for (json::Member& m : inputs->members()) out.push_back(NamedInput{m.key, take_input(m.value)});
    } else if (inputs->is_array()) {
        out.reserve(inputs->size());
        for (json::Value& item : inputs->items()) {
            std::string symbol;
            if (item.is_array() && item.size() >= 1 && item.at(0).is_string()) symbol = *item.at(0).if_string();
            json::Value none;
            json::Value& value = item.is_array() && item.size() >= 2 ? item.items()[1] : none;
            out.push_back(NamedInput{std::move(symbol), take_input(value)});
        }
    }
    return out;
}

}  // namespace

std::vector<NamedInput> request_inputs(const json::Value& request) {
    json::Value copy = request;
    return take_request_inputs(copy);
}

json::ParseResult parse_request(std::string_view request_text) {
    // A member stated twice keeps its first place and its last value.
    json::ParseOptions opts;
    opts.duplicate_keys = json::DuplicateKeys::LastWins;
    return json::parse(request_text, opts);
}

std::string solve_json(const Model& model, std::string_view request_text) {
    return solve_json(model, parse_request(request_text), FigureCache::Store);
}

std::string solve_json(const Model& model, json::ParseResult parsed, FigureCache cache) {
    if (!parsed.ok()) {
        std::string out = "{\"outcome\":\"UNRECOGNIZED_FORMAT\",\"message\":";
        json::write_string("not a JSON request: " + parsed.error().describe(), out);
        out += '}';
        return out;
    }
    json::Value& request = parsed.value();
    // The key is written before the inputs move out of the document.
    std::string cache_key;
    if (cache == FigureCache::Store) cache_key = figure_cache_key(request);
    std::vector<NamedInput> inputs = take_request_inputs(request);
    const json::Value& key = request.get("key");
    const json::Value& target = request.get("target");
    std::optional<std::string> target_text;
    if (target.is_string()) target_text = *target.if_string();

    const uint64_t before = work_budget().steps;
    Answer answer = solve(model, key.as_string(), std::move(inputs), target_text);
    const uint64_t steps = work_budget().steps - before;

    if (cache == FigureCache::Store && answer.outcome == kSolved)
        last_answer_store(LastAnswer{std::move(cache_key), answer_clone(answer), steps});
    else last_answer_clear();
    return answer_json_text(answer);
}

}  // namespace qv
