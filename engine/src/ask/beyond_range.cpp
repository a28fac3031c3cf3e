// A number a question writes beyond the range of doubles ("1e309") is read
// as the infinity it rounds to, which a reply would show as null or carry
// as a JSON number no program can read back. The reply names it as written
// instead: its inputs hold the number's text, and a reading that would be
// answered is refused with the message its compute request gets.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ask/ask.h"
#include "model/answer.h"
#include "model/number_readers.h"
#include "model/solve.h"
#include "text/number.h"

namespace qv {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }
bool word_char(char c) { return digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// The decimals the question writes beyond the doubles, as written, in order.
// A decimal starts after no letter, digit or point ("x2", "1.2.3" are no
// numbers of their own).
std::vector<std::string> numbers_beyond_range(std::string_view q) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < q.size()) {
        const bool boundary = i == 0 || !(word_char(q[i - 1]) || q[i - 1] == '.');
        const std::size_t n = boundary ? scan_decimal(q, i) : 0;
        if (n == 0) {
            ++i;
            continue;
        }
        if (auto text = beyond_range_text(q.substr(i, n))) out.push_back(*text);
        i += n;
    }
    return out;
}

// Writes every number beyond the doubles in `v` as its text; a null (the
// reader's form of an infinity it read) becomes the next such number of the
// question, when the inputs hold none as written. True when anything changed.
bool name_as_written(json::Value& v, const std::vector<std::string>& beyond, std::size_t& next, bool fill_nulls) {
    if (auto text = beyond_range_text(v)) {
        v = json::Value(*text);
        return true;
    }
    if (v.is_null() && fill_nulls && next < beyond.size()) {
        v = json::Value(beyond[next++]);
        return true;
    }
    bool changed = false;
    if (v.is_array())
        for (json::Value& item : v.items()) changed = name_as_written(item, beyond, next, fill_nulls) || changed;
    return changed;
}

bool holds_beyond_range(const json::Value& v) {
    if (beyond_range_text(v)) return true;
    if (v.is_array())
        for (const json::Value& item : v.items())
            if (holds_beyond_range(item)) return true;
    return false;
}

}  // namespace

json::Value answer_question(const Model& model, std::string_view question) {
    json::Value reply = answer_question_as_read(model, question);
    const std::vector<std::string> beyond = numbers_beyond_range(question);
    json::Value* inputs = reply.find("inputs");
    if (beyond.empty() || inputs == nullptr || !inputs->is_object()) return reply;

    bool written = false;
    for (auto& [symbol, value] : inputs->members()) written = written || holds_beyond_range(value);
    std::size_t next = 0;
    bool changed = false;
    for (auto& [symbol, value] : inputs->members())
        changed = name_as_written(value, beyond, next, !written) || changed;
    if (!changed) return reply;
    if (json::Value* request = reply.find("request"); request && request->is_object()) {
        json::Value copy = *inputs;
        request->set("inputs", std::move(copy));
    }

    // A reading that was answered is answered again from the inputs as written.
    if (reply.find("answer") == nullptr) return reply;
    const json::Value* key = reply.find("capability");
    if (key == nullptr || !key->is_string()) return reply;
    std::vector<NamedInput> named;
    for (const auto& [symbol, value] : inputs->members()) named.push_back(NamedInput{symbol, input_from_json(value)});
    std::optional<std::string> target;
    if (const json::Value* request = reply.find("request"))
        if (const json::Value* t = request->find("target"); t && t->is_string()) target = std::string(t->as_string());
    const Answer a = solve(model, key->as_string(), named, target);
    if (a.outcome == kSolved) return reply;  // nothing of it was beyond the doubles after all
    reply.set("outcome", a.outcome);
    reply.set("message", a.message);
    reply.set("answer", answer_json_object(a));
    return reply;
}

}  // namespace qv
