// Survival stories: follow-up times with their censoring, written as
// positions, marks, status words, status keys or runs.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// The follow-up inputs still open: each list of times, and the list of
// events (or censoring marks) beside it, in the capability's order.
std::pair<std::vector<const ProcedureInput*>, std::vector<const ProcedureInput*>> open_times_and_events(
    const ReadState& s) {
    std::vector<const ProcedureInput*> times, events;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" || s.placed.contains(in.symbol)) continue;
        const std::string m = lower_text(in.meaning);
        if (m.find("censored") != std::string::npos || in.symbol.starts_with("events")) events.push_back(&in);
        else if (m.find("time") != std::string::npos) times.push_back(&in);
    }
    return {times, events};
}

// "Eight pumps ran 1200, 1500, ... hours; the 2nd, 5th and 8th were withdrawn
// (censored)": ordinals in a run, then within a few words a verb of being
// withdrawn or censored, name the times that are censored; every other time
// of the one list stated is an event. Ordinals beyond the list, or a second
// list of times, leave the events unread.
void read_censored_positions(ReadState& s) {
    const auto [open_times, events] = open_times_and_events(s);
    if (events.size() != 1) return;
    const ProcedureInput* times = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" || &in == events.front() || !meaning_has(in, {"time"})) continue;
        if (times) return;
        times = &in;
    }
    if (!times) return;
    const json::Value* stated = nullptr;
    if (const auto it = s.placed.find(times->symbol); it != s.placed.end()) {
        if (it->second.is_json()) stated = &it->second.as_json();
    } else if (s.found.size() == 1) {
        stated = &s.found.front().second;
    }
    if (!stated) return;
    const json::Value& list = *stated;
    if (!list.is_array() || list.size() < 2) return;
    static constexpr std::string_view kCensored[] = {"withdrawn", "censored", "removed", "lost", "dropped",
                                                     "suspended", "survived", "unfailed"};
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!ordinal_at(s, i) || (i > 0 && word_at(s, i - 1, "of"))) continue;
        std::vector<std::size_t> at;
        std::size_t j = i;
        while (at.size() < 400) {
            const auto o = ordinal_at(s, j);
            if (!o) break;
            at.push_back(j);
            j += o->second;
            if (j < s.n && s.tokens[j].text == ",") ++j;
            if (word_at(s, j, "and")) ++j;
        }
        // The verb comes after the run: "were withdrawn", "are censored", "was lost to follow-up".
        bool censored = false;
        for (std::size_t k = j; k < s.n && k < j + 4 && !sentence_end(s.tokens[k]); ++k)
            if (is_word(s.tokens[k]) && std::find(std::begin(kCensored), std::end(kCensored), s.tokens[k].lower) !=
                                            std::end(kCensored))
                censored = true;
        if (!censored) {
            i = j;
            continue;
        }
        std::vector<bool> e(list.size(), true);
        for (std::size_t a : at) {
            const double k = ordinal_at(s, a)->first;
            if (k < 1 || k > static_cast<double>(list.size()) || k != std::floor(k)) return;
            e[static_cast<std::size_t>(k) - 1] = false;
        }
        json::Value v = json::Value::array();
        for (bool x : e) v.push_back(json::Value(x ? 1 : 0));
        for (std::size_t a : at)
            for (std::size_t u = a; u < a + ordinal_at(s, a)->second; ++u) s.used[u] = true;
        s.place(events.front()->symbol, InputValue::of_json(v), v);
        return;
    }
}

// "Lengths: 7, 14, 22, 30, 48. The 22 and the 48 are still there
// (censored)": times of the one list stated, named again after "the" and
// followed by a word of censoring, are the censored ones; every other time is
// an event. A time that is in the list twice, or not at all, leaves the
// events unread.
void read_censored_values(ReadState& s) {
    const auto [open_times, events] = open_times_and_events(s);
    if (events.size() != 1 || !open_times.empty()) return;
    const ProcedureInput* times = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" || &in == events.front() || !meaning_has(in, {"time"})) continue;
        if (times) return;
        times = &in;
    }
    if (!times || !s.placed.contains(times->symbol) || !s.placed.at(times->symbol).is_json()) return;
    const json::Value& list = s.placed.at(times->symbol).as_json();
    if (!list.is_array() || list.size() < 3) return;
    static constexpr std::string_view kCensored[] = {"censored", "still", "withdrawn", "removed", "lost", "active"};
    // "the second 7": which of a time's repeats is meant (0 when the time is named alone).
    auto occurrence = [&](std::size_t k) -> int {
        const std::size_t n = k < s.n && is_word(s.tokens[k]) ? ordinal_word_value(s.tokens[k].lower) : 0;
        return n <= 4 ? static_cast<int>(n) : 0;
    };
    for (std::size_t i = 1; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        const bool after_the = word_at(s, i - 1, "the");
        const bool after_ordinal = i >= 2 && occurrence(i - 1) > 0 && word_at(s, i - 2, "the");
        // "the ones at 6 and 11 were censored", "those at 6 and 11 dropped
        // out": the times named by where they stand. "the one at 46" may
        // end a longer naming ("the jobs at 23, the one at 46"), read whole elsewhere.
        const bool ones_at = i >= 2 && word_at(s, i - 1, "at") && (word_at(s, i - 2, "ones") || word_at(s, i - 2, "those"));
        // "censored at 6 and 11": the word of censoring said first.
        const bool censored_at = i >= 2 && word_at(s, i - 1, "at") && is_word(s.tokens[i - 2]) &&
                                 std::find(std::begin(kCensored), std::end(kCensored), s.tokens[i - 2].lower) !=
                                     std::end(kCensored);
        if (!after_the && !after_ordinal && !ones_at && !censored_at) continue;
        std::vector<std::size_t> at;
        std::vector<int> nth;
        std::size_t j = i;
        while (j < s.n && s.tokens[j].kind == QuestionTokenKind::Number && !s.used[j] && at.size() < list.size()) {
            nth.push_back(j >= 1 ? occurrence(j - 1) : 0);
            at.push_back(j++);
            if (j < s.n && s.tokens[j].text == ",") ++j;
            if (word_at(s, j, "and")) ++j;
            if (word_at(s, j, "the")) ++j;
            if (occurrence(j) > 0 && j + 1 < s.n && s.tokens[j + 1].kind == QuestionTokenKind::Number) ++j;
        }
        bool censored = censored_at;
        for (std::size_t k = j; k < s.n && k < j + 5 && !sentence_end(s.tokens[k]); ++k)
            if (is_word(s.tokens[k]) &&
                std::find(std::begin(kCensored), std::end(kCensored), s.tokens[k].lower) != std::end(kCensored))
                censored = true;
        if (!censored) {
            i = j;
            continue;
        }
        if (at.size() >= list.size()) return;
        std::vector<bool> e(list.size(), true);
        for (std::size_t n = 0; n < at.size(); ++n) {
            const std::size_t a = at[n];
            std::size_t matches = 0, where = 0;
            bool found = false;
            for (std::size_t k = 0; k < list.size(); ++k)
                if (const json::Number* num = list.at(k).if_number(); num && num->to_double() == s.tokens[a].value) {
                    ++matches;
                    if (!found && (nth[n] == 0 || static_cast<int>(matches) == nth[n])) {
                        where = k;
                        found = nth[n] != 0;
                    }
                }
            // A repeated time needs its ordinal; an ordinal needs that many repeats.
            if ((nth[n] == 0 && matches != 1) || (nth[n] != 0 && (matches < 2 || !found)) || !e[where]) return;
            e[where] = false;
        }
        json::Value v = json::Value::array();
        for (bool x : e) v.push_back(json::Value(x ? 1 : 0));
        for (std::size_t a : at) s.used[a] = true;
        s.place(events.front()->symbol, InputValue::of_json(v), v);
        return;
    }
}

// Follow-up times with censoring written as "+" after a time ("2, 4+, 5, 9+"):
// each such run gives a times input its times and the events input beside it
// 1 for an event and 0 for a "+".
void read_censored_times(ReadState& s) {
    const auto [times, events] = open_times_and_events(s);
    if (times.empty() || times.size() != events.size()) return;
    // "(1 = died, 0 = censored)": which status in brackets marks a censored time.
    double censored_mark = 0.0;
    for (std::size_t i = 0; i + 2 < s.n; ++i)
        if (s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i + 1].text == "=" && s.tokens[i + 2].lower.starts_with("censor") &&
            (s.tokens[i].value == 0.0 || s.tokens[i].value == 1.0))
            censored_mark = s.tokens[i].value;
    // "3 (1)": a status of 0 or 1 in brackets right after a time.
    auto status_after = [&](std::size_t j) -> std::optional<bool> {
        if (j + 3 >= s.n || s.tokens[j + 1].text != "(" || s.tokens[j + 3].text != ")") return std::nullopt;
        const QuestionToken& v = s.tokens[j + 2];
        if (v.kind != QuestionTokenKind::Number || s.used[j + 2] || (v.value != 0.0 && v.value != 1.0)) return std::nullopt;
        return v.value == censored_mark;
    };
    std::size_t pair = 0;
    for (std::size_t i = 0; i < s.n && pair < times.size(); ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        std::vector<std::size_t> at;
        std::vector<bool> censored;
        std::size_t j = i;
        const bool bracketed = status_after(i).has_value();
        while (j < s.n && s.tokens[j].kind == QuestionTokenKind::Number && !s.used[j] && at.size() < 2000) {
            const auto status = status_after(j);
            if (bracketed && !status) break;
            at.push_back(j);
            const bool plus = !bracketed && j + 1 < s.n && s.tokens[j + 1].text == "+" && !s.tokens[j + 1].space_before;
            censored.push_back(bracketed ? *status : plus);
            const std::size_t after = j + (bracketed ? 4 : plus ? 2 : 1);
            std::size_t k = after;
            if (k < s.n && s.tokens[k].text == ",") ++k;
            if (k < s.n && is_word(s.tokens[k]) && s.tokens[k].lower == "and") ++k;
            if (k >= s.n || (k == after && !s.tokens[k].space_before)) break;
            j = k;
        }
        const bool any = std::find(censored.begin(), censored.end(), true) != censored.end();
        if (at.size() < 3 || (!any && !bracketed)) {
            if (!at.empty()) i = at.back();
            continue;
        }
        json::Value t = json::Value::array(), tw = json::Value::array(), e = json::Value::array();
        for (std::size_t k = 0; k < at.size(); ++k) {
            t.push_back(json::Value(s.tokens[at[k]].value));
            tw.push_back(written_number(s.tokens[at[k]]));
            e.push_back(json::Value(censored[k] ? 0 : 1));
        }
        for (std::size_t k = at.front(); k <= at.back() + (bracketed ? 3 : censored.back() ? 1 : 0); ++k) s.used[k] = true;
        s.place(times[pair]->symbol, InputValue::of_json(std::move(t)), std::move(tw));
        s.place(events[pair]->symbol, InputValue::of_json(e), e);
        ++pair;
        // The key to the statuses ("1 = died, 0 = censored") states no value.
        if (bracketed)
            for (std::size_t k = 0; k + 2 < s.n; ++k)
                if (s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k] && (s.tokens[k].value == 0.0 || s.tokens[k].value == 1.0) &&
                    s.tokens[k + 1].text == "=" && is_word(s.tokens[k + 2]))
                    s.used[k] = true;
        i = at.back();
    }
}

// "(10,1), (14,0), (18,1)", "(t, δ): (2,1), (4,1), ...": follow-up times
// written as pairs of a time and its status. Each run of at least three
// pairs whose second values are all 0 or 1 gives a times input its times and
// the events input beside it the statuses (1 an event, unless the question
// keys "1 = censored"). Runs that do not match the open lists one for one
// leave the pairs to the other readers.
void read_time_status_pairs(ReadState& s) {
    const auto [times, events] = open_times_and_events(s);
    if (times.empty() || times.size() != events.size()) return;
    // The time as written, its status and the pair's last token: one bracket
    // group "(10,1)", or the tokens "(", time, ",", status, ")".
    struct Pair {
        json::Value time;
        double status = 0.0;
        std::size_t last = 0;
    };
    auto pair_at = [&](std::size_t k) -> std::optional<Pair> {
        const QuestionToken& t = s.tokens[k];
        if (s.used[k]) return std::nullopt;
        if (t.kind == QuestionTokenKind::List && t.text.starts_with("(")) {
            auto v = list_value(t.text);
            const json::Array* a = v ? v->if_array() : nullptr;
            if (!a || a->size() != 2 || !(*a)[0].is_number() || !(*a)[1].is_number()) return std::nullopt;
            const double status = (*a)[1].if_number()->to_double();
            if (status != 0.0 && status != 1.0) return std::nullopt;
            return Pair{(*a)[0], status, k};
        }
        if (t.text != "(" || k + 4 >= s.n || s.tokens[k + 2].text != "," || s.tokens[k + 4].text != ")") return std::nullopt;
        const QuestionToken& a = s.tokens[k + 1];
        const QuestionToken& b = s.tokens[k + 3];
        if (a.kind != QuestionTokenKind::Number || b.kind != QuestionTokenKind::Number || s.used[k + 1] || s.used[k + 3] ||
            (b.value != 0.0 && b.value != 1.0))
            return std::nullopt;
        return Pair{written_number(a), b.value, k + 4};
    };
    double censored_mark = 0.0;
    for (std::size_t i = 0; i + 2 < s.n; ++i)
        if (s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i + 1].text == "=" &&
            s.tokens[i + 2].lower.starts_with("censor") && (s.tokens[i].value == 0.0 || s.tokens[i].value == 1.0))
            censored_mark = s.tokens[i].value;
    std::vector<std::vector<std::size_t>> runs;
    for (std::size_t i = 0; i < s.n && runs.size() <= times.size(); ++i) {
        if (!pair_at(i)) continue;
        std::vector<std::size_t> run{i};
        std::size_t j = pair_at(i)->last;
        while (run.size() < 2000) {
            std::size_t k = j + 1;
            if (k < s.n && (s.tokens[k].text == "," || s.tokens[k].text == ";")) ++k;
            if (k < s.n && word_at(s, k, "and")) ++k;
            if (k >= s.n || !pair_at(k)) break;
            run.push_back(k);
            j = pair_at(k)->last;
        }
        if (run.size() >= 3) runs.push_back(run);
        i = j;
    }
    if (runs.size() != times.size()) return;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        json::Value t = json::Value::array(), e = json::Value::array();
        for (std::size_t k : runs[r]) {
            Pair p = *pair_at(k);
            t.push_back(std::move(p.time));
            e.push_back(json::Value(p.status == censored_mark ? 0 : 1));
        }
        for (std::size_t k : runs[r])
            for (std::size_t u = k, last = pair_at(k)->last; u <= last; ++u) s.used[u] = true;
        s.place(times[r]->symbol, InputValue::of_json(t), t);
        s.place(events[r]->symbol, InputValue::of_json(e), e);
    }
    // The key to the statuses ("δ = 1 for an event", "1 = death") states no value.
    for (std::size_t k = 0; k < s.n; ++k) {
        const QuestionToken& v = s.tokens[k];
        if (v.kind != QuestionTokenKind::Number || s.used[k] || (v.value != 0.0 && v.value != 1.0)) continue;
        const bool keyed_after = k + 2 < s.n && s.tokens[k + 1].text == "=" && is_word(s.tokens[k + 2]);
        const bool keyed_before = k >= 2 && s.tokens[k - 1].text == "=" && is_word(s.tokens[k - 2]) &&
                                  char_count(s.tokens[k - 2].text) <= 6 && k + 1 < s.n && is_word(s.tokens[k + 1]);
        if (keyed_after || keyed_before) s.used[k] = true;
    }
}

// "12 (died), 30 (tag lost), 90 (still alive)", "0.5 churned, 1.2 still
// active", "6, 9*, 13": follow-up times each told with its status in words
// (or a star beside censoring said in words) give a times input its times and
// the events input beside it 1 for an event and 0 for a censored time. A
// status that says neither leaves the run unread.
void read_times_with_status_words(ReadState& s) {
    const auto [times, events] = open_times_and_events(s);
    if (times.empty() || times.size() != events.size()) return;
    static constexpr std::string_view kCensored[] = {"censored", "still", "alive", "lost", "withdrew", "withdrawn",
                                                     "dropped", "removed", "active", "survived", "ongoing"};
    static constexpr std::string_view kEvent[] = {"died",  "dead",    "death",    "failed", "failure", "broke",
                                                  "broken", "left",   "churned",  "relapsed", "relapse", "event",
                                                  "quit",  "cancelled", "canceled", "deceased"};
    auto among = [&](std::size_t k, const auto& words) {
        return is_word(s.tokens[k]) &&
               std::find(std::begin(words), std::end(words), s.tokens[k].lower) != std::end(words);
    };
    bool censoring_said = false;
    for (std::size_t k = 0; k < s.n; ++k) censoring_said = censoring_said || s.tokens[k].lower.starts_with("censor");
    std::size_t censored_brackets = 0;
    for (std::size_t k = 1; k + 1 < s.n; ++k)
        if (s.tokens[k - 1].kind == QuestionTokenKind::Number && s.tokens[k].text == "(" && among(k + 1, kCensored))
            ++censored_brackets;
    const bool censoring_in_brackets = censored_brackets >= 2;
    // The status after the time at j: 1 an event, 0 censored; and where it ends.
    auto status_after = [&](std::size_t j) -> std::optional<std::pair<int, std::size_t>> {
        std::size_t k = j + 1;
        if (k >= s.n) return std::nullopt;
        if (censoring_said && s.tokens[k].text == "*" && !s.tokens[k].space_before) return std::make_pair(0, k + 1);
        const bool bracket = s.tokens[k].text == "(";
        if (bracket) ++k;
        bool event = false, censored = false;
        std::size_t words = 0;
        for (; k < s.n && words < 6; ++k, ++words) {
            if (!is_word(s.tokens[k])) break;
            censored = censored || among(k, kCensored);
            event = event || among(k, kEvent);
        }
        if (words == 0 || (!bracket && words > 3)) return std::nullopt;
        if (bracket) {
            if (k >= s.n || s.tokens[k].text != ")") return std::nullopt;
            ++k;
        }
        if (censored) return std::make_pair(0, k);
        if (event) return std::make_pair(1, k);
        // "7 (retired), 10 (still working)": beside bracketed statuses of
        // censoring, another bracketed status of a word or two is the event.
        if (bracket && words <= 2 && censoring_in_brackets) return std::make_pair(1, k);
        return std::nullopt;
    };
    std::size_t pair = 0;
    for (std::size_t i = 0; i < s.n && pair < times.size(); ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        // A plain time between starred ones ("6, 9*, 13") is an event.
        const bool starred = censoring_said && i + 3 < s.n &&
                             (s.tokens[i + 1].text == "*" || (s.tokens[i + 1].text == "," && s.tokens[i + 3].text == "*"));
        if (!starred && !status_after(i)) continue;
        std::vector<std::size_t> at;
        std::vector<int> status;
        std::size_t j = i, last = i;
        while (j < s.n && s.tokens[j].kind == QuestionTokenKind::Number && !s.used[j] && at.size() < 2000) {
            auto st = status_after(j);
            if (!st && starred && s.tokens[j].kind == QuestionTokenKind::Number) st = std::make_pair(1, j + 1);
            if (!st) break;
            at.push_back(j);
            status.push_back(st->first);
            last = st->second;
            std::size_t k = st->second;
            if (k < s.n && (s.tokens[k].text == "," || s.tokens[k].text == ";")) ++k;
            if (k < s.n && word_at(s, k, "and")) ++k;
            j = k;
        }
        if (at.size() < 3 || std::find(status.begin(), status.end(), 0) == status.end()) continue;
        json::Value t = json::Value::array(), tw = json::Value::array(), e = json::Value::array();
        for (std::size_t k = 0; k < at.size(); ++k) {
            t.push_back(json::Value(s.tokens[at[k]].value));
            tw.push_back(written_number(s.tokens[at[k]]));
            e.push_back(json::Value(status[k]));
        }
        for (std::size_t k = at.front(); k < last; ++k) s.used[k] = true;
        s.place(times[pair]->symbol, InputValue::of_json(std::move(t)), std::move(tw));
        s.place(events[pair]->symbol, InputValue::of_json(e), e);
        ++pair;
        i = last;
    }
}

// "(1 = died, 0 = censored)", "1 is failed, 0 still working", "0 means the
// test stopped", "failed (1) or still running (0)": once the statuses are
// placed, a 0 or a 1 that explains what a status means states no value.
void set_aside_status_key(ReadState& s) {
    bool statuses = false;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && s.placed.contains(in.symbol) &&
            (lower_text(in.meaning).find("censored") != std::string::npos || in.symbol.starts_with("events")))
            statuses = true;
    if (!statuses) return;
    static constexpr std::string_view kStatus[] = {
        "censored", "censoring", "still",   "alive",    "survived", "withdrew", "withdrawn", "lost",  "dropped",
        "died",     "dead",      "death",   "failed",   "failure",  "broken",   "broke",     "event", "relapsed",
        "churned",  "left",      "removed", "stopped",  "running",  "working",  "healed",    "active",
        "cancelled", "canceled", "quit"};
    auto status_word = [&](std::size_t k) {
        return k < s.n && is_word(s.tokens[k]) &&
               std::find(std::begin(kStatus), std::end(kStatus), s.tokens[k].lower) != std::end(kStatus);
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number || s.used[i] || (t.value != 0.0 && t.value != 1.0)) continue;
        const bool explained = i + 1 < s.n && (s.tokens[i + 1].text == "=" || word_at(s, i + 1, "is") ||
                                               word_at(s, i + 1, "means") || word_at(s, i + 1, "indicates") ||
                                               status_word(i + 1));
        const bool bracketed = i >= 2 && i + 1 < s.n && s.tokens[i - 1].text == "(" && s.tokens[i + 1].text == ")" &&
                               status_word(i - 2);
        if (explained || bracketed) s.used[i] = true;
    }
}

// "censored (1) or failed (0): 1, 0, 1", "(1 = censored, 0 = died)": a key
// that gives 1 to censoring turns round the statuses read as written, which
// take 1 for the event. A key that says both ways, or censoring with a "not",
// is left as a doubt rather than guessed.
void read_reversed_status_key(ReadState& s) {
    std::vector<std::string> events;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && s.placed.contains(in.symbol) &&
            (lower_text(in.meaning).find("censored") != std::string::npos || in.symbol.starts_with("events")))
            events.push_back(in.symbol);
    if (events.empty()) return;
    auto stop = [&](std::size_t k) {
        const QuestionToken& t = s.tokens[k];
        return t.kind == QuestionTokenKind::Number || t.text == "," || t.text == ";" || t.text == ":" || t.text == "(" ||
               t.text == ")" || t.text == "=" || sentence_end(t) || word_at(s, k, "or") || word_at(s, k, "and");
    };
    // Per code: 1 censoring said, 2 an event said, 3 both or a "not".
    int key[2] = {0, 0};
    auto note = [&](double code, std::size_t from, std::size_t to) {
        bool censor = false, negated = false, any = false;
        for (std::size_t k = from; k < to; ++k) {
            if (!is_word(s.tokens[k])) continue;
            any = true;
            const std::string& w = s.tokens[k].lower;
            censor = censor || w.starts_with("censor") || w == "alive" || w == "withdrawn" || w == "still" || w == "lost";
            negated = negated || w == "not" || w == "no" || w == "never" || w == "uncensored" || w.ends_with("n't");
        }
        if (!any) return;
        int& k = key[code == 1.0 ? 1 : 0];
        k |= negated ? 3 : censor ? 1 : 2;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number || (t.value != 0.0 && t.value != 1.0)) continue;
        if (i + 1 < s.n && (s.tokens[i + 1].text == "=" || word_at(s, i + 1, "means"))) {
            std::size_t end = i + 2;
            while (end < s.n && end < i + 10 && !stop(end)) ++end;
            note(t.value, i + 2, end);
        } else if (i >= 2 && i + 1 < s.n && s.tokens[i - 1].text == "(" && s.tokens[i + 1].text == ")") {
            std::size_t from = i - 1;
            while (from > 0 && from + 8 > i && !stop(from - 1)) --from;
            note(t.value, from, i - 1);
        }
    }
    // Only censoring said of a code turns the codes round: the words of the
    // other code ("0 = lost before healing") often name the event too.
    const bool reversed = key[1] & 1;
    const bool plain = (key[1] & 2) || (key[0] & 1);
    if (!reversed) return;
    // Only statuses copied from a written run of codes are turned round; those
    // read from words already say which is the event.
    auto written_run = [&](const json::Value& v) {
        const std::size_t m = v.size();
        if (m < 2) return false;
        for (std::size_t i = 0; i < s.n; ++i) {
            std::size_t k = i, j = 0;
            while (j < m && k < s.n) {
                const QuestionToken& t = s.tokens[k];
                if (t.kind == QuestionTokenKind::Number) {
                    const json::Number* x = v.at(j).if_number();
                    if (!x || x->to_double() != t.value) break;
                    ++j;
                } else if (t.text != "," && !word_at(s, k, "and")) {
                    break;
                }
                ++k;
            }
            if (j == m) return true;
        }
        return false;
    };
    for (const std::string& symbol : events) {
        const InputValue& value = s.placed.at(symbol);
        if (!value.is_json() || !written_run(value.as_json())) continue;
        if (plain) {
            s.doubt("the key to the statuses says both which code is an event and the other way round");
            return;
        }
        json::Value turned = json::Value::array();
        for (const json::Value& x : value.as_json().items()) {
            const json::Number* d = x.if_number();
            turned.push_back(json::Value(d && d->to_double() == 0.0 ? 1 : 0));
        }
        s.place(symbol, InputValue::of_json(turned), turned);
    }
}

// "times: 30, 45, 60, 90; censored: the ones at 45 and 90": when every
// censored time (two or more) is already one of the listed times, the
// censored run points back into that list rather than adding subjects.
bool mark_censored_within(ReadState& s, const std::vector<CensoredRun>& runs, const ProcedureInput& times,
                          const ProcedureInput& events) {
    std::vector<std::size_t> all;
    std::vector<std::size_t> back;
    for (const CensoredRun& r : runs)
        if (!r.censored) all.insert(all.end(), r.at.begin(), r.at.end());
        else back.insert(back.end(), r.at.begin(), r.at.end());
    if (back.size() < 2 || all.size() < back.size() + 2) return false;
    std::vector<bool> marked(all.size(), false);
    for (std::size_t c : back) {
        bool found = false;
        for (std::size_t k = 0; k < all.size() && !found; ++k)
            if (!marked[k] && s.tokens[all[k]].value == s.tokens[c].value) marked[k] = found = true;
        if (!found) return false;
    }
    json::Value t = json::Value::array(), tw = json::Value::array(), e = json::Value::array();
    for (std::size_t k = 0; k < all.size(); ++k) {
        t.push_back(json::Value(s.tokens[all[k]].value));
        tw.push_back(written_number(s.tokens[all[k]]));
        e.push_back(json::Value(marked[k] ? 0 : 1));
        s.used[all[k]] = true;
    }
    for (std::size_t c : back) s.used[c] = true;
    // A stated number of subjects equal to the list's length settles it; else ties stay possible.
    // "The ones at 22, 40 and 25 are still ...", "those at 10 and 20": a run
    // pointed back to by "the ones at" holds no new subjects.
    const std::size_t b0 = back.front();
    bool counted = b0 >= 3 && word_at(s, b0 - 1, "at") && (word_at(s, b0 - 2, "ones") || word_at(s, b0 - 2, "those")) &&
                   (word_at(s, b0 - 2, "those") || word_at(s, b0 - 3, "the")) &&
                   std::all_of(back.begin(), back.end(), [&](std::size_t c) {
                       return std::count_if(all.begin(), all.end(), [&](std::size_t k) {
                                  return s.tokens[k].value == s.tokens[c].value;
                              }) == 1;
                   });
    for (std::size_t i = 0; i < s.n && !counted; ++i)
        counted = s.tokens[i].kind == QuestionTokenKind::Number && !s.used[i] &&
                  s.tokens[i].value == static_cast<double>(all.size());
    if (!counted) s.doubt(fill("the censored times repeat times of the list; whether {} holds them once is not certain", times.symbol));
    s.place(times.symbol, InputValue::of_json(std::move(t)), std::move(tw));
    s.place(events.symbol, InputValue::of_json(e), e);
    return true;
}

void read_censored_runs(ReadState& s) {
    const ProcedureInput* times = nullptr;
    const ProcedureInput* events = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector") continue;
        const std::string m = lower_text(in.meaning);
        if (m.find("censored") != std::string::npos) {
            if (events) return;
            events = &in;
        } else if (m.find("time") != std::string::npos) {
            if (times) return;
            times = &in;
        }
    }
    if (!times || !events || s.placed.contains(times->symbol) || s.placed.contains(events->symbol)) return;
    static constexpr std::string_view kCensored[] = {"censored", "censoring", "still", "alive", "survived",
                                                     "withdrew", "withdrawn", "lost", "dropped"};
    static constexpr std::string_view kEvent[] = {"die",      "died",    "dies",     "death",     "deaths",
                                                  "dead",     "fail",    "failed",   "fails",     "failure",
                                                  "failures", "relapse", "relapsed", "relapses",  "event",
                                                  "events",   "occurred", "happened", "broke",    "broken",
                                                  "failing"};
    auto in_list = [](const auto& list, std::string_view w) {
        return std::find(std::begin(list), std::end(list), w) != std::end(list);
    };
    auto number_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k] && !s.spelled[k];
    };
    std::vector<CensoredRun> runs, unnamed;
    std::size_t after_last = 0;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!number_at(i)) continue;
        std::vector<std::size_t> at = run_of_numbers(s, i, number_at);
        std::size_t j = at.back();
        bool censored = false, event = false;
        for (std::size_t b = i; b-- > after_last && b + 12 > i;) {
            if (sentence_end(s.tokens[b])) break;
            if (!is_word(s.tokens[b])) continue;
            censored = censored || in_list(kCensored, s.tokens[b].lower);
            if (!in_list(kEvent, s.tokens[b].lower)) continue;
            // "removed without failure", "never broke": a negated event is a censored time.
            bool negated = false;
            for (std::size_t a = b; a-- > 0 && a + 3 > b && !negated;)
                negated = is_word(s.tokens[a]) &&
                          (s.tokens[a].lower == "without" || s.tokens[a].lower == "never" || s.tokens[a].lower == "not" ||
                           s.tokens[a].lower == "no" || s.tokens[a].lower == "didn't" || s.tokens[a].lower == "n't");
            if (negated) censored = true;
            else event = true;
        }
        // "the ones at 180 and 300 were still running": the words after a run not named before it.
        for (std::size_t b = j + 1; at.size() >= 2 && !censored && !event && b < s.n && b <= j + 8; ++b) {
            if (sentence_end(s.tokens[b]) || s.tokens[b].text == ":" || s.tokens[b].kind == QuestionTokenKind::Number)
                break;
            censored = is_word(s.tokens[b]) && in_list(kCensored, s.tokens[b].lower);
            // "were pulled without failing", "never failed": a negated event after the run.
            if (censored || !is_word(s.tokens[b]) || !in_list(kEvent, s.tokens[b].lower)) continue;
            if (b > j + 1 && (word_at(s, b - 1, "without") || word_at(s, b - 1, "never") || word_at(s, b - 1, "not")))
                censored = true;
            // "the ones at 40 and 90 failed, the others were still running": the run is the events.
            break;
        }
        // "... the chance one is still working at 750 hours.": a lone time in
        // the last sentence, after "at" or "beyond", is the time asked about.
        if (at.size() == 1 && censored && i > 0 &&
            (word_at(s, i - 1, "at") || word_at(s, i - 1, "beyond") || word_at(s, i - 1, "past") || word_at(s, i - 1, "after"))) {
            bool last = true;
            for (std::size_t k = j + 1; k + 1 < s.n && last; ++k) last = !sentence_end(s.tokens[k]);
            if (last) {
                after_last = j + 1;
                i = j;
                continue;
            }
        }
        after_last = j + 1;
        i = j;
        // "relapse indicators 1, 1, 0, 1": the statuses are written out, which is another reading.
        const bool statuses = at.size() >= 3 && std::all_of(at.begin(), at.end(), [&](std::size_t k) {
            return s.tokens[k].value == 0.0 || s.tokens[k].value == 1.0;
        });
        if (statuses || (censored && event)) return;
        if (censored || event) runs.push_back(CensoredRun{std::move(at), censored});
        // "tumours recurred at 5, 11 and 17": a run of times named by neither kind of word.
        else if (at.size() >= 2) unnamed.push_back(CensoredRun{std::move(at), false});
    }
    bool some_censored = std::any_of(runs.begin(), runs.end(), [](const CensoredRun& r) { return r.censored; });
    bool some_events = std::any_of(runs.begin(), runs.end(), [](const CensoredRun& r) { return !r.censored; });
    // Beside runs named as censored, the one run of several times named by
    // neither kind holds the events.
    if (some_censored && !some_events && unnamed.size() == 1) {
        const std::size_t first = unnamed[0].at.front();
        auto pos = std::find_if(runs.begin(), runs.end(), [&](const CensoredRun& r) { return r.at.front() > first; });
        runs.insert(pos, std::move(unnamed[0]));
        some_events = true;
    }
    std::size_t count = 0;
    for (const CensoredRun& r : runs) count += r.at.size();
    if (!some_censored || !some_events || count < 3) return;
    if (mark_censored_within(s, runs, *times, *events)) return;
    json::Value t = json::Value::array(), tw = json::Value::array(), e = json::Value::array();
    for (const CensoredRun& r : runs)
        for (std::size_t k : r.at) {
            t.push_back(json::Value(s.tokens[k].value));
            tw.push_back(written_number(s.tokens[k]));
            e.push_back(json::Value(r.censored ? 0 : 1));
            s.used[k] = true;
        }
    s.place(times->symbol, InputValue::of_json(std::move(t)), std::move(tw));
    s.place(events->symbol, InputValue::of_json(e), e);
}

// "Agency: 3, 5, 8, 12, 20 (all left except the 20, still employed)",
// "plan B: 4, 9, 16, 18, with the ones at 16 and 18 still active", "..., the
// last two still subscribed (censored)", "placebo: 4, 7, 9 (all relapsed)":
// each group's follow-up times with its censoring said in words after them.
// Every group must be read: its statuses written out after it, censored times
// named by value or as the last ones, or every time an event ("all relapsed",
// or an event said before the times and nothing after). Otherwise nothing.
// The count at k of the subjects a censoring word right after it speaks of
// ("two were still running", "3 still alive"); 0 when none. A time of the
// group's run named again ("the 24 and 36 are still active") counts nothing.
template <class IsCensoring>
std::size_t count_before_censoring(const ReadState& s, const std::vector<std::size_t>& run, std::size_t k, std::size_t stop,
                                   IsCensoring censor_word) {
    const QuestionToken& t = s.tokens[k];
    if (t.kind != QuestionTokenKind::Number || s.used[k] || t.value < 1.0 || t.value > 1000.0 || t.value != std::floor(t.value))
        return 0;
    if (std::any_of(run.begin(), run.end(), [&](std::size_t a) { return s.tokens[a].value == t.value; })) return 0;
    if (k > 0 && (word_at(s, k - 1, "the") || word_at(s, k - 1, "at"))) return 0;
    std::size_t j = k + 1;
    if (j < stop && (word_at(s, j, "were") || word_at(s, j, "was") || word_at(s, j, "are") || word_at(s, j, "is") ||
                     word_at(s, j, "remained") || word_at(s, j, "remain")))
        ++j;
    return j < stop && censor_word(j) ? static_cast<std::size_t>(t.value) : 0;
}

// One group's times in the order written, a censored time told after them
// last, and its statuses (1 the event, 0 censored).
struct CensoredGroup {
    std::vector<std::size_t> at;
    std::vector<int> status;
    std::vector<std::size_t> extra;      // a censored time told after the run ("and one still alive at 100")
    std::vector<std::size_t> spent;      // the tokens read
    std::vector<std::size_t> negations;  // "all died except the 19", "not yet laying": read here
};

void place_censored_group(ReadState& s, const CensoredGroup& group, const ProcedureInput& times,
                          const ProcedureInput& events) {
    json::Value t = json::Value::array(), tw = json::Value::array(), e = json::Value::array();
    for (std::size_t k = 0; k < group.at.size(); ++k) {
        t.push_back(json::Value(s.tokens[group.at[k]].value));
        tw.push_back(written_number(s.tokens[group.at[k]]));
        e.push_back(json::Value(group.status[k]));
        s.used[group.at[k]] = true;
    }
    for (std::size_t k : group.extra) {
        t.push_back(json::Value(s.tokens[k].value));
        tw.push_back(written_number(s.tokens[k]));
        e.push_back(json::Value(0));
    }
    for (std::size_t k : group.extra) s.used[k] = true;
    for (std::size_t k : group.spent) s.used[k] = true;
    s.reading.table_tokens.insert(s.reading.table_tokens.end(), group.negations.begin(), group.negations.end());
    std::sort(s.reading.table_tokens.begin(), s.reading.table_tokens.end());
    s.place(times.symbol, InputValue::of_json(std::move(t)), std::move(tw));
    s.place(events.symbol, InputValue::of_json(e), e);
}

void read_group_censoring_words(ReadState& s) {
    const auto [times, events] = open_times_and_events(s);
    if (times.empty() || times.size() != events.size()) return;
    static constexpr std::string_view kCensored[] = {"still", "alive", "lost", "withdrew", "withdrawn", "dropped",
                                                     "removed", "active", "survived", "ongoing", "surviving"};
    static constexpr std::string_view kEvent[] = {"died", "dead", "failed", "left", "churned", "relapsed", "quit",
                                                  "cancelled", "canceled", "broke", "burned", "laid", "stopped",
                                                  "recurred", "crashed", "resigned", "wore", "expired", "wilted",
                                                  "blew", "burst", "cracked", "leaked", "tripped", "snapped"};
    auto among = [&](std::size_t k, const auto& words) {
        return is_word(s.tokens[k]) && std::find(std::begin(words), std::end(words), s.tokens[k].lower) != std::end(words);
    };
    auto censor_word = [&](std::size_t k) {
        return among(k, kCensored) || (is_word(s.tokens[k]) && s.tokens[k].lower.starts_with("censor")) ||
               (word_at(s, k, "yet") && k > 0 && word_at(s, k - 1, "not"));
    };
    auto free_number = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k] && !s.spelled[k];
    };
    // The runs of three or more numbers, in the order written.
    std::vector<std::vector<std::size_t>> runs;
    for (std::size_t i = 0; i < s.n && runs.size() < 16; ++i) {
        if (!free_number(i)) continue;
        std::vector<std::size_t> at = run_of_numbers(s, i, free_number);
        i = at.back();
        if (at.size() >= 3) runs.push_back(std::move(at));
    }
    auto statuses_run = [&](const std::vector<std::size_t>& r) {
        return std::all_of(r.begin(), r.end(), [&](std::size_t k) { return s.tokens[k].value == 0.0 || s.tokens[k].value == 1.0; });
    };
    using Group = CensoredGroup;
    std::vector<Group> groups;
    bool plus_marks = false;
    for (std::size_t k = 1; k < s.n; ++k)
        plus_marks = plus_marks || (s.tokens[k].text == "+" && !s.tokens[k].space_before &&
                                    s.tokens[k - 1].kind == QuestionTokenKind::Number && s.used[k - 1]);
    bool any_censored = false;
    for (std::size_t g = 0; g < runs.size(); ++g) {
        const std::vector<std::size_t>& r = runs[g];
        if (statuses_run(r)) return;
        Group group{r, std::vector<int>(r.size(), 1), {}, {}, {}};
        const std::size_t end = g + 1 < runs.size() ? runs[g + 1].front() : s.n;
        // "with failure indicators 1, 1, 0": the statuses written out right after.
        if (g + 1 < runs.size() && statuses_run(runs[g + 1]) && runs[g + 1].size() == r.size()) {
            std::size_t words = 0;
            for (std::size_t k = r.back() + 1; k < runs[g + 1].front(); ++k) words += is_word(s.tokens[k]) ? 1 : 0;
            if (words > 4) return;
            for (std::size_t k = 0; k < r.size(); ++k) group.status[k] = static_cast<int>(s.tokens[runs[g + 1][k]].value);
            group.spent = runs[g + 1];
            // "(the 20 is still burning)": a censored time named again after its statuses.
            const std::size_t next = g + 2 < runs.size() ? runs[g + 2].front() : s.n;
            for (std::size_t k = runs[g + 1].back() + 1; k < next && k < runs[g + 1].back() + 12 && !sentence_end(s.tokens[k]); ++k)
                for (std::size_t a = 0; a < r.size() && free_number(k); ++a)
                    if (group.status[a] == 0 && s.tokens[r[a]].value == s.tokens[k].value) {
                        group.spent.push_back(k);
                        break;
                    }
            ++g;
            any_censored = any_censored || std::find(group.status.begin(), group.status.end(), 0) != group.status.end();
            groups.push_back(std::move(group));
            continue;
        }
        // The words after the run, to the end of its clause.
        std::size_t stop = r.back() + 1;
        while (stop < end && stop < r.back() + 30 && !sentence_end(s.tokens[stop])) ++stop;
        bool censored = false, all = false, last = false, one = false, event_after = false;
        std::size_t last_count = 1, still_count = 0;
        std::vector<std::size_t> named, strange;
        for (std::size_t k = r.back() + 1; k < stop; ++k) {
            censored = censored || censor_word(k);
            event_after = event_after || among(k, kEvent);
            all = all || word_at(s, k, "all");
            if (word_at(s, k, "except") && all) censored = true;
            if (word_at(s, k, "except") || word_at(s, k, "not")) group.negations.push_back(k);
            if (word_at(s, k, "one") || (s.tokens[k].kind == QuestionTokenKind::Number && s.spelled[k] && s.tokens[k].value == 1.0 &&
                                         k + 1 < stop && censor_word(k + 1)))
                one = true;
            // "two were still working", "with 3 still alive": how many of the
            // group were censored, counted before the word that says so.
            if (const std::size_t c = count_before_censoring(s, r, k, stop, censor_word); c > 0) {
                still_count = c;
                if (!s.spelled[k]) group.spent.push_back(k);
                continue;
            }
            if (word_at(s, k, "last")) {
                last = true;
                if (k + 1 < stop && s.tokens[k + 1].kind == QuestionTokenKind::Number && s.tokens[k + 1].value >= 1.0 &&
                    s.tokens[k + 1].value == std::floor(s.tokens[k + 1].value)) {
                    last_count = static_cast<std::size_t>(std::min(s.tokens[k + 1].value, 1e6));
                    if (!s.spelled[k + 1]) group.spent.push_back(k + 1);
                    ++k;
                    continue;
                }
            }
            if (!free_number(k)) continue;
            const bool in_run = std::any_of(r.begin(), r.end(), [&](std::size_t a) { return s.tokens[a].value == s.tokens[k].value; });
            (in_run ? named : strange).push_back(k);
        }
        // The words before it, back to a colon or the clause's start.
        bool event_before = false;
        for (std::size_t b = r.front(); b-- > 0 && b + 6 > r.front();) {
            if (sentence_end(s.tokens[b]) || s.tokens[b].text == ":") break;
            event_before = event_before || among(b, kEvent);
        }
        if (censored) {
            if (last && named.empty() && strange.empty()) {
                if (last_count == 0 || last_count >= r.size()) return;
                for (std::size_t k = r.size() - last_count; k < r.size(); ++k) group.status[k] = 0;
            } else if (!named.empty() && strange.empty() && !last) {
                for (std::size_t k : named) {
                    std::size_t hits = 0, at = 0;
                    for (std::size_t a = 0; a < r.size(); ++a)
                        if (s.tokens[r[a]].value == s.tokens[k].value) ++hits, at = a;
                    if (hits != 1) return;
                    group.status[at] = 0;
                    group.spent.push_back(k);
                }
            } else if (one && named.empty() && strange.size() == 1 && !last && event_before) {
                group.extra = strange;
            } else if (still_count > 0 && named.empty() && !last && event_before &&
                       (strange.size() == still_count || strange.size() == 1)) {
                // "two were still working when we stopped at 1600": one time
                // for them all; "two still alive at 15 and 20": one each.
                for (std::size_t c = 0; c < still_count; ++c) group.extra.push_back(strange[strange.size() == 1 ? 0 : c]);
            } else {
                return;
            }
            any_censored = true;
        } else if (!(all && event_after) && !((event_before || plus_marks) && named.empty() && strange.empty())) {
            // Times with no censoring said: events only when said so, or where "+" marks the censored ones.
            return;
        }
        groups.push_back(std::move(group));
    }
    if (groups.size() != times.size() || (!any_censored && !plus_marks)) return;
    for (std::size_t g = 0; g < groups.size(); ++g) place_censored_group(s, groups[g], *times[g], *events[g]);
}

}  // namespace reader

}  // namespace qv
