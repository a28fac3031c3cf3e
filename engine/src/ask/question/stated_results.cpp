#include "ask/question/stated_results.h"

#include <algorithm>
#include <optional>

namespace qv::reader {

namespace {

// A capability of raw data: lists or tables, and choices; every list it needs placed.
bool raw_data_read_in_full(const ReadState& s) {
    bool any_list = false;
    for (const ProcedureInput& in : s.procedure.inputs) {
        const bool list = in.type == "vector" || in.type == "matrix";
        if (!list && in.type != "choice") return false;
        if (!list) continue;
        any_list = true;
        if (in.required && !in.default_value && !s.placed.contains(in.symbol)) return false;
    }
    return any_list;
}

// The name a result is written with before the number at i, "=" or ":"
// between or nothing ("mean 14.2", "sd = 2.1", "p: 0.036"), when not
// inside a run of values; empty when it has none.
std::string stated_result_name(const ReadState& s, std::size_t i) {
    if (s.tokens[i].kind != QuestionTokenKind::Number) return {};
    std::size_t k = i;
    if (k >= 1 && (s.tokens[k - 1].text == "=" || s.tokens[k - 1].text == ":")) --k;
    if (k == 0 || !is_word(s.tokens[k - 1])) return {};
    const std::string& name = s.tokens[k - 1].lower;
    const Lexicon& words = s.model.pack.lexicon;
    if (!words.has("stated_result_names", name) && !words.has("stated_result_sizes", name)) return {};
    // "mean 14.2, 13.8, 15.0": a list under the name is data, not one result.
    const bool runs_on = i + 2 < s.n && s.tokens[i + 1].text == "," && s.tokens[i + 2].kind == QuestionTokenKind::Number;
    return runs_on ? std::string() : name;
}

// Every number counted is a stated result; a size ("n = 8") only just after
// another result of the same statement ("sd 2.1, n = 8"): alone, an n beside
// a table may be its total, said again.
bool all_stated_results(const ReadState& s, std::vector<std::size_t> counted) {
    std::sort(counted.begin(), counted.end());
    std::optional<std::size_t> last_result;
    for (std::size_t i : counted) {
        const std::string name = stated_result_name(s, i);
        if (name.empty()) return false;
        if (s.model.pack.lexicon.has("stated_result_sizes", name)) {
            if (!last_result || i - *last_result > 8) return false;
        } else {
            last_result = i;
        }
    }
    return true;
}

}  // namespace

void set_aside_results_stated_beside_raw_data(ReadState& s) {
    if (s.reading.unread == 0 || !raw_data_read_in_full(s)) return;
    // Which numbers were counted unread is known when they are the values
    // assigned to other capabilities' symbols, or every number still left.
    std::vector<std::size_t> counted = s.foreign_assigned;
    if (counted.size() != s.reading.unread) {
        counted.clear();
        for (std::size_t i = 0; i < s.n; ++i)
            if (s.tokens[i].kind == QuestionTokenKind::Number && !s.used[i]) counted.push_back(i);
        for (std::size_t i : s.foreign_assigned) counted.push_back(i);
        if (counted.size() != s.reading.unread) return;
    }
    if (!all_stated_results(s, counted)) return;
    for (std::size_t i : counted) s.used[i] = true;
    s.foreign_assigned.clear();
    s.reading.unread = 0;
}

}  // namespace qv::reader
