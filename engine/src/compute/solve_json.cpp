// The JSON compute entry at the desktop boundary.
#include "compute/solve_json.h"

#include "compute/last_answer.h"
#include "runtime/budget.h"

namespace qv {

std::vector<NamedInput> request_inputs(const json::Value& request) {
    std::vector<NamedInput> out;
    const json::Value& inputs = request.get("inputs");
    if (inputs.is_object()) {
        for (const json::Member& m : inputs.members()) out.push_back(NamedInput{m.key, input_from_json(m.value)});
    } else if (inputs.is_array()) {
        for (const json::Value& item : inputs.items()) {
            std::string symbol;
            if (item.is_array() && item.size() >= 1 && item.at(0).is_string()) symbol = *item.at(0).if_string();
            const json::Value& value = item.is_array() && item.size() >= 2 ? item.at(1) : json::Value();
            out.push_back(NamedInput{std::move(symbol), input_from_json(value)});
        }
    }
    return out;
}

std::string solve_json(const Model& model, std::string_view request_text) {
    // A member stated twice keeps its first place and its last value.
    json::ParseOptions opts;
    opts.duplicate_keys = json::DuplicateKeys::LastWins;
    json::ParseResult parsed = json::parse(request_text, opts);
    if (!parsed.ok()) {
        std::string out = "{\"outcome\":\"UNRECOGNIZED_FORMAT\",\"message\":";
        json::write_string("not a JSON request: " + parsed.error().describe(), out);
        out += '}';
        return out;
    }
    const json::Value& request = parsed.value();
    std::vector<NamedInput> inputs = request_inputs(request);
    const json::Value& key = request.get("key");
    const json::Value& target = request.get("target");
    std::optional<std::string> target_text;
    if (target.is_string()) target_text = *target.if_string();

    const uint64_t before = work_budget().steps;
    Answer answer = solve(model, key.as_string(), inputs, target_text);
    const uint64_t steps = work_budget().steps - before;

    std::string cache_key = figure_cache_key(request);
    if (answer.outcome == kSolved) last_answer_store(LastAnswer{std::move(cache_key), answer_clone(answer), steps});
    else last_answer_clear();
    return answer_json_text(answer);
}

}  // namespace qv
