// Mends of readings that would otherwise answer plainly wrong: values stated
// as the complement of what the capability takes.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

namespace {

// What the words beside a stated chance say it is the chance of.
enum class ChanceOf { Unsaid, Failing, Working };

ChanceOf cue_of_word(std::string_view w) {
    // "fails", "failure", "failing", "breaks down", "malfunctions", "unreliability"
    if (w.starts_with("fail") || w.starts_with("break") || w.starts_with("malfunction") || w.starts_with("unreliab"))
        return ChanceOf::Failing;
    // "reliable", "reliability", "works", "survives", "available", "success"
    if (w.starts_with("reliab") || w == "work" || w == "works" || w == "working" || w.starts_with("surviv") ||
        w.starts_with("availab") || w.starts_with("success") || w == "operates" || w == "operating")
        return ChanceOf::Working;
    return ChanceOf::Unsaid;
}

bool stops_the_phrase(const QuestionToken& t) {
    return sentence_end(t) || t.text == ";" || t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List;
}

// Words that may stand between a chance and the word saying what it is the
// chance of: "fails with probability 0.1", "failure probabilities are 0.05
// and", "a 2% chance of failing", "each 0.95 reliable". Any other word
// ("reliabilities over a month are 0.92, ... and they fail independently")
// parts the two.
bool joins_chance_and_cue(const QuestionToken& t) {
    static constexpr std::string_view kJoining[] = {
        "with", "probability", "probabilities", "chance", "chances", "risk", "of", "a", "an", "the", "is", "are",
        "each", "its", "their", "has", "have", "having", "being", "percent", "%", "=", ":", "rate", "rates"};
    return std::find(std::begin(kJoining), std::end(kJoining), t.lower) != std::end(kJoining) ||
           std::find(std::begin(kJoining), std::end(kJoining), t.text) != std::end(kJoining);
}

// The cue next to the chance at `i` (a number, with its percent sign, or a
// list) on either side, joined to it only by such words; the nearer wins.
ChanceOf cue_beside(const ReadState& s, std::size_t i, std::size_t width) {
    ChanceOf before = ChanceOf::Unsaid, after = ChanceOf::Unsaid;
    std::size_t before_at = 0, after_at = 0;
    for (std::size_t d = 1; d <= 5 && d <= i; ++d) {
        const QuestionToken& t = s.tokens[i - d];
        if (stops_the_phrase(t)) break;
        const ChanceOf c = is_word(t) ? cue_of_word(t.lower) : ChanceOf::Unsaid;
        if (c != ChanceOf::Unsaid) {
            before = c;
            before_at = d;
            break;
        }
        if (!joins_chance_and_cue(t)) break;
    }
    for (std::size_t k = i + width, d = 1; k < s.n && d <= 4; ++k, ++d) {
        const QuestionToken& t = s.tokens[k];
        if (stops_the_phrase(t)) break;
        const ChanceOf c = is_word(t) ? cue_of_word(t.lower) : ChanceOf::Unsaid;
        if (c != ChanceOf::Unsaid) {
            after = c;
            after_at = d;
            break;
        }
        if (!joins_chance_and_cue(t)) break;
    }
    if (before == ChanceOf::Unsaid) return after;
    if (after == ChanceOf::Unsaid) return before;
    return after_at < before_at ? after : before;
}

bool chance_list(const QuestionToken& t) {
    if (t.kind != QuestionTokenKind::List) return false;
    const std::optional<json::Value> v = list_value(t.text);
    if (!v || !v->is_array() || v->items().empty()) return false;
    for (const json::Value& x : v->items()) {
        const auto* num = x.if_number();
        if (!num || !(num->to_double() >= 0.0 && num->to_double() <= 1.0)) return false;
    }
    return true;
}

// 1 - v for a chance, to twelve places (0.9, not 0.8999999999999999).
std::optional<double> complement(double v) {
    if (!(v >= 0.0 && v <= 1.0)) return std::nullopt;
    return to_twelve_places(1.0 - v);
}

std::optional<InputValue> complemented(const InputValue& value) {
    if (value.is_float()) {
        if (auto c = complement(value.as_float())) return InputValue::real(*c);
        return std::nullopt;
    }
    if (value.is_int()) {
        if (auto c = complement(static_cast<double>(value.as_int()))) return InputValue::real(*c);
        return std::nullopt;
    }
    std::optional<json::Value> list;
    if (value.is_json()) list = value.as_json();
    else if (value.is_text()) list = list_value(value.as_text());
    if (!list || !list->is_array() || list->items().empty()) return std::nullopt;
    json::Value out = json::Value::array();
    for (const json::Value& x : list->items()) {
        const auto* num = x.if_number();
        if (!num) return std::nullopt;
        const std::optional<double> c = complement(num->to_double());
        if (!c) return std::nullopt;
        out.push_back(json::Value(*c));
    }
    return InputValue::of_json(std::move(out));
}

}  // namespace

// "each pump fails with probability 0.1", "failure probabilities of 0.05
// and 0.08": a capability that takes reliabilities is given the chance of
// working, 1 minus each stated chance of failing. Only when every stated
// chance said of something is said of failing: a question that mixes the
// two is not guessed at. When no word beside a chance says what it is of,
// the words of its clause may ("breaks down during a shift with chance 0.05").
void read_failure_chances_as_reliabilities(ReadState& s) {
    const ProcedureInput* r = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (meaning_has(in, {"reliability of one component"}) || meaning_has(in, {"component reliabilities"})) r = &in;
    if (!r || !s.placed.contains(r->symbol)) return;
    std::size_t failing = 0, working = 0;
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        std::size_t width = 1;
        if (t.kind == QuestionTokenKind::Number) {
            const std::size_t pm = percent_mark(s, i);
            const double x = pm > 0 ? t.value / 100.0 : t.value;
            if (!(x > 0.0 && x < 1.0)) continue;
            width += pm;
        } else if (!chance_list(t)) {
            continue;
        }
        const ChanceOf c = cue_beside(s, i, width);
        failing += c == ChanceOf::Failing;
        working += c == ChanceOf::Working;
    }
    if (failing == 0) {
        turn_failure_chances_said_in_their_clause(s, *r);
        return;
    }
    if (working > 0) {
        s.doubt("the question states chances of failing beside reliabilities, and which is which is not clear");
        return;
    }
    std::optional<InputValue> mended = complemented(s.placed.at(r->symbol));
    if (!mended) return;
    s.place(r->symbol, std::move(*mended));
}

// "did the new layout make the waits shorter?", "made checkout faster": a
// comparative after a causative verb in its clause is a change from one
// list to the other, as "get shorter" is.
bool caused_before(const ReadState& s, std::size_t i) {
    for (std::size_t d = 1; d <= 4 && d <= i; ++d) {
        const QuestionToken& t = s.tokens[i - d];
        if (stops_the_phrase(t) || t.text == ",") return false;
        if (!is_word(t)) continue;
        const std::string& w = t.lower;
        if (w == "make" || w == "makes" || w == "made" || w == "making" || w == "render" || w == "rendered") return true;
    }
    return false;
}

// Whether a word of pace says higher values: of times, faster is shorter;
// of speeds, faster is higher; of neither, no side.
std::optional<bool> pace_rises(std::string_view w, bool timed, bool speed_only) {
    const bool quick = w == "faster" || w == "quicker", slow = w == "slower";
    if (!quick && !slow) return std::nullopt;
    if (timed) return slow;
    if (speed_only) return quick;
    return std::nullopt;
}

// "how likely is a wait of more than 10 minutes?", "the next one takes over 6
// minutes": a count of events read from a bound that is a time asks how long
// until the next event, not how many happen, and is doubted.
void doubt_count_bounded_by_a_time(ReadState& s) {
    // The other way round: "serve 8 at most" read as a time or a value.
    doubt_limit_on_a_count_read_as_a_value(s);
    const ProcedureInput* k = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (lower_text(in.meaning) == "number of events") k = &in;
    if (!k) return;
    const auto it = s.placed.find(k->symbol);
    if (it == s.placed.end() || !(it->second.is_int() || it->second.is_float())) return;
    const double count = it->second.is_int() ? static_cast<double>(it->second.as_int()) : it->second.as_float();
    static constexpr std::string_view kBounds[] = {"than", "least", "most", "over", "under", "exceeds", "exceeding",
                                                   "beyond", "exactly"};
    for (std::size_t i = 1; i + 1 < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind != QuestionTokenKind::Number || !time_unit_word(s, i + 1)) continue;
        if (t.value != count && t.value + 1 != count && t.value - 1 != count) continue;
        bool bounded = false;
        for (std::size_t d = 1; d <= 2 && d <= i && !bounded; ++d)
            bounded = is_word(s.tokens[i - d]) &&
                      std::find(std::begin(kBounds), std::end(kBounds), s.tokens[i - d].lower) != std::end(kBounds);
        if (!bounded) continue;
        s.doubt("the bound is a time, which asks how long until the next event, not how many events happen");
        return;
    }
}

// "finished faster than 58 s", "a wait quicker than 3 minutes": of a time,
// faster is below the value and slower above it, the other way round from
// the everyday sense of "more". A reading of the tail the pace word points
// away from is doubted; a speed ("faster than 90 km/h") keeps its sense.
static bool time_after_value(const ReadState& s, std::size_t k) {
    static constexpr std::string_view kUnits[] = {"s", "sec", "secs", "second", "seconds", "ms", "min", "mins", "minute",
                                                  "minutes", "h", "hr", "hrs", "hour", "hours", "day", "days"};
    if (k >= s.n || !is_word(s.tokens[k])) return false;
    if (k + 1 < s.n && s.tokens[k + 1].text == "/") return false;
    return std::find(std::begin(kUnits), std::end(kUnits), s.tokens[k].lower) != std::end(kUnits);
}

static bool says_times_not_speeds(const ReadState& s) {
    static constexpr std::string_view kTimes[] = {"time", "times", "duration", "durations", "wait", "waits", "waiting"};
    static constexpr std::string_view kSpeeds[] = {"speed", "speeds", "velocity", "mph", "kph", "km/h", "per"};
    return says_any_word(s.tokens, kTimes) && !says_any_word(s.tokens, kSpeeds);
}

void doubt_pace_of_a_time_read_as_the_other_tail(ReadState& s) {
    const std::string name = lower_text(s.procedure.name);
    const bool above = name.find("above") != std::string::npos, below = name.find("below") != std::string::npos;
    if (above == below) return;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const std::string& w = s.tokens[i].lower;
        const bool quick = w == "faster" || w == "quicker", slow = w == "slower";
        if (!is_word(s.tokens[i]) || !(quick || slow) || !word_at(s, i + 1, "than")) continue;
        if (s.tokens[i + 2].kind != QuestionTokenKind::Number) continue;
        const bool unit_word = i + 3 < s.n && is_word(s.tokens[i + 3]);
        if (!(time_after_value(s, i + 3) || (!unit_word && says_times_not_speeds(s)))) continue;
        if ((quick && above) || (slow && below)) {
            s.doubt(fill("the question says '{} than' a time, which lies on the other side of it", w));
            return;
        }
    }
}

// "which pairs of groups differ?", "a post-hoc comparison of each pair": a
// question that asks which of three or more groups differ from which asks
// for pairwise comparisons, which an overall test of the groups does not
// give; its reading is doubted rather than answered as if it did.
void doubt_pairwise_comparisons_asked(ReadState& s) {
    std::size_t groups = 0;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && lower_text(in.meaning).starts_with("group")) ++groups;
    if (groups < 3) return;
    for (const ProcedureOutput& o : s.procedure.outputs)
        if (lower_text(o.meaning).find("pair") != std::string::npos) return;
    bool asked = false;
    for (std::size_t i = 0; i < s.n && !asked; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        // "post-hoc", "post hoc", "pairwise", "which pairs", "which two groups differ"
        if (w == "post-hoc" || w == "posthoc" || w == "pairwise" || (w == "post" && word_at(s, i + 1, "hoc")))
            asked = true;
        else if (w == "which" && (word_at(s, i + 1, "pairs") || word_at(s, i + 1, "pair") ||
                                  (word_at(s, i + 1, "two") && word_at(s, i + 2, "groups"))))
            asked = true;
        else if ((w == "each" || w == "every") && word_at(s, i + 1, "pair"))
            asked = true;
    }
    if (asked) s.doubt("the question asks which pairs of groups differ, which this overall test of the groups does not say");
}

}  // namespace reader

}  // namespace qv
