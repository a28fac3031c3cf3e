/*
 * Turns a question into a Routed or a NotRead: the text is trimmed, the reader answers with an
 * outcome object as JSON, and a string "capability" in that object decides which of the two is
 * built. What the code needs from the reader and the searches goes through the three functions of
 * a RouterEngine, so routing can run on substitutes, and statistics_router fills them for the
 * statistics model. The reader runs on a helper thread that is joined before its result is used.
 * Values stated in the question become text for input boxes, with long decimals written back as
 * fractions where one matches exactly.
 */
#include "lookup/question_routing.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "text/utf8.h"
#include "json/json.h"
#include "stats_model/registration.h"
#include "lookup/question_reader.h"
#include "ask/answer/not_computed.h"
#include "search/scored_search.h"
#include "shell/workers.h"
#include "text/ascii.h"

namespace qv::desktop {

namespace {


// Length of the number that starts `t` and is followed by white space; 0
// when there is none.
std::size_t leading_number(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digit = false;
    const std::size_t run = i;
    while (i < t.size() && (is_ascii_digit(t[i]) || t[i] == '.')) digit |= is_ascii_digit(t[i++]);
    if (i == run || !digit) return 0;
    // An exponent counts only when digits follow it. In "1e5 m" the number is 3 long; in "5e m" i
    // stays at the e, so the white space test below fails and the result is 0.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        const std::size_t digits = j;
        while (j < t.size() && is_ascii_digit(t[j])) ++j;
        if (j > digits) i = j;
    }
    // White space and then something else must follow: "12 kg" gives 2, while "12kg" and a bare
    // "12" give 0 and stay whole in stated_input.
    if (i == t.size() || utf8::trim_left(t.substr(i)).size() == t.size() - i) return 0;
    return i;
}

bool is_scalar(const json::Value& v) { return !v.is_array() && !v.is_object(); }

// Significant digits of a plain or exponent-form decimal text.
std::size_t significant_digits(std::string_view t) {
    // Sign, point and leading zeros are not counted and an exponent ends the count, but trailing
    // zeros do count: "0.050" gives 2 and "1.5e10" gives 2.
    std::size_t n = 0;
    bool leading = true;
    for (char c : t) {
        if (c == 'e' || c == 'E') break;
        if (!is_ascii_digit(c)) continue;
        if (leading && c == '0') continue;
        leading = false;
        ++n;
    }
    return n;
}

}  // namespace

std::optional<std::string> fraction_text(std::string_view number) {
    // A value read from words ("a fair die", "one in six") comes as the
    // double nearest a fraction, written in full; a decimal a person types
    // is short, and stays as typed.
    constexpr std::size_t kLongDecimal = 15;
    constexpr long long kLargestDenominator = 1000;
    if (significant_digits(number) < kLongDecimal) return std::nullopt;
    double v = 0.0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
    // The whole text must parse, so trailing characters give none; zero is left to stay as typed.
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(v) || v == 0.0) return std::nullopt;
    // Keeps v * d below about 1e12, where a double still holds whole numbers exactly and the cast
    // to long long cannot overflow.
    if (std::fabs(v) >= 1e9) return std::nullopt;
    // Denominators are tried upwards and a match must give back exactly the same double. For
    // 0.16666666666666666, d = 4 rounds to 1 but 1/4 differs from v; d = 6 rounds to 1 and 1/6
    // equals v, so the result is "1/6".
    for (long long d = 2; d <= kLargestDenominator; ++d) {
        const double n = std::nearbyint(v * static_cast<double>(d));
        if (n == 0.0 || n / static_cast<double>(d) != v) continue;
        return std::to_string(static_cast<long long>(n)) + "/" + std::to_string(d);
    }
    return std::nullopt;
}

namespace {

// The first entry with this key decides. Unreadable JSON, an absent key or a score that is not a
// number all give 0.
float score_of(std::string_view hits_json, std::string_view key) {
    json::ParseResult parsed = json::parse(hits_json);
    if (!parsed.ok() || !parsed.value().is_array()) return 0.0f;
    for (const json::Value& e : parsed.value().items()) {
        const json::Value& k = e.get("key");
        if (!k.is_string() || *k.if_string() != key) continue;
        const json::Number* n = e.get("score").if_number();
        return n ? static_cast<float>(n->to_double()) : 0.0f;
    }
    return 0.0f;
}

std::string text_member(const json::Value& r, std::string_view member) {
    const json::Value& v = r.get(member);
    return v.is_string() ? *v.if_string() : std::string();
}

// The alternatives of a reading as display records, in order.
std::vector<SearchHit> alternative_hits(const json::Value& r) {
    std::vector<SearchHit> out;
    const json::Value& alts = r.get("alternatives");
    if (!alts.is_array()) return out;
    for (const json::Value& a : alts.items()) {
        const json::Value& c = a.get("capability");
        if (!c.is_string()) continue;
        out.push_back(search_hit(kModelId, *c.if_string(), text_member(a, "name"), 0.0f, ""));
    }
    return out;
}

Routed routed(std::string_view question, const json::Value& r, const std::string& key, const RouterEngine& engine) {
    Routed out;
    // The score comes from a search for the question, not from the reading, so a capability
    // outside the 20 hits asked for shows 0.
    const float score = score_of(engine.search_capabilities(question, 20), key);
    out.hit = search_hit(kModelId, key, text_member(r, "name"), score, "");
    const json::Value& request = r.get("request");
    const json::Value* inputs = nullptr;
    // Inputs inside "request" win; those at the top level are read only when the request has no
    // inputs object.
    if (request.get("inputs").is_object()) inputs = &request.get("inputs");
    else if (r.get("inputs").is_object()) inputs = &r.get("inputs");
    if (inputs)
        for (const json::Member& m : inputs->members()) out.inputs.push_back(stated_input(m.key, m.value));
    if (const std::string* t = request.get("target").if_string()) out.target = *t;
    for (SearchHit& alt : alternative_hits(r)) {
        // The reader may list the chosen capability among its alternatives too; it is dropped
        // before the cut to 6, so it takes no place.
        if (alt.model == out.hit.model && alt.key == out.hit.key) continue;
        if (out.alternatives.size() < 6) out.alternatives.push_back(std::move(alt));
    }
    out.outcome = text_member(r, "outcome");
    const json::Value* answer = r.find("answer");
    // A missing answer and a null one both count as no answer.
    out.has_answer = answer && !answer->is_null();
    out.message = text_member(r, "message");
    const json::Value& needs = r.get("needs");
    if (needs.is_array())
        for (const json::Value& n : needs.items())
            if (n.is_string()) out.needs.push_back(*n.if_string());
    return out;
}

// The reader's own words are kept in just two cases, an ambiguous question and a method that is
// not computed; any other outcome gets kNotRead.
NotRead not_read(std::string_view question, const json::Value& r, const RouterEngine& engine) {
    NotRead out;
    out.closest = alternative_hits(r);
    const json::Value& message = r.get("message");
    if (text_member(r, "outcome") == "AMBIGUOUS" && message.is_string()) out.message = *message.if_string();
    // A method the model knows and does not compute: the reader's words say which.
    if (text_member(r, "outcome") == "OUT_OF_SCOPE" && message.is_string() &&
        message.if_string()->starts_with(kNotComputedLead))
        out.message = *message.if_string();
    // A question the reader finds outside the model keeps the reader's list,
    // even an empty one: closest capabilities only where a search found them.
    const bool out_of_scope = text_member(r, "outcome") == "OUT_OF_SCOPE" && r.get("alternatives").is_array();
    if (out.closest.empty() && !out_of_scope) out.closest = engine.search_model(question, 6);
    if (out.closest.size() > 6) out.closest.resize(6);
    if (out.message.empty()) out.message = std::string(kNotRead);
    return out;
}

}  // namespace

// A null value keeps its symbol and leaves value and unit empty. A string such as "12 kg" splits
// into "12" and "kg"; other strings go whole into the value.
StatedInput stated_input(std::string_view symbol, const json::Value& value) {
    StatedInput out;
    out.symbol = std::string(symbol);
    if (value.is_null()) return out;
    if (const bool* b = value.if_bool()) {
        out.value = *b ? "true" : "false";
    } else if (const json::Number* n = value.if_number()) {
        // The number's own text is used when no fraction fits, so it is not reformatted by a trip
        // through double.
        out.value = fraction_text(n->text()).value_or(std::string(n->text()));
    } else if (const std::string* s = value.if_string()) {
        const std::string_view t = utf8::trim(*s);
        if (std::size_t n = leading_number(t)) {
            out.value = std::string(t.substr(0, n));
            out.unit = std::string(utf8::trim(t.substr(n)));
        } else {
            out.value = std::string(t);
        }
    } else if (value.is_array() && std::all_of(value.items().begin(), value.items().end(), is_scalar)) {
        bool first = true;
        // A flat list is joined, so [1,2,3] becomes "1, 2, 3". Strings go in without quotes, and
        // an empty list gives an empty value.
        for (const json::Value& e : value.items()) {
            if (!first) out.value += ", ";
            first = false;
            out.value += e.is_string() ? *e.if_string() : json::write(e);
        }
    } else {
        // Objects and nested lists have no simple text form, so they are shown as JSON.
        out.value = json::write(value);
    }
    return out;
}

AskResult route_question_with(std::string_view question, const RouterEngine& engine) {
    const std::string_view q = utf8::trim(question);
    if (q.empty()) return NotRead{std::string(kEmptyQuestion), {}};
    std::optional<std::string> reading = engine.answer_question(q);
    // No reading at all means the helper thread did not start; a reader that failed still delivers
    // JSON and goes on below.
    if (!reading) return NotRead{std::string(kReaderNotStarted), {}};
    json::ParseResult parsed = json::parse(*reading);
    // r owns the parsed tree, and the references and the key taken from it below stay valid only
    // while it lives.
    const json::Value r = parsed.ok() ? std::move(parsed).value() : json::Value();
    const json::Value& capability = r.get("capability");
    if (const std::string* key = capability.if_string()) return routed(q, r, *key, engine);
    return not_read(q, r, engine);
}

RouterEngine statistics_router(std::function<std::string(std::string_view)> reader) {
    if (!reader) reader = read_question_json;
    RouterEngine engine;
    engine.answer_question = [reader](std::string_view question) -> std::optional<std::string> {
        stats::ensure_statistics_model();
        // The reader solves what it reads: give it a worker's stack, not the UI thread's.
        std::optional<std::string> reading;
        WorkerThread helper;
        const std::string text(question);
        // The lambda writes to reading by reference, which holds because join() comes before
        // reading is used or leaves scope.
        if (!helper.start([&] {
                try {
                    reading = reader(text);
                } catch (...) {
                    // This outcome names no capability, so not_read turns it into the kNotRead
                    // message with the closest hits from a search.
                    reading = "{\"outcome\":\"INTERNAL_ERROR\",\"message\":\"internal error\"}";
                }
            }))
            return std::nullopt;
        helper.join();
        return reading;
    };
    engine.search_capabilities = [](std::string_view query, std::size_t limit) {
        stats::ensure_statistics_model();
        return search_capabilities(stats::statistics_model(), query, limit);
    };
    engine.search_model = [](std::string_view query, std::uint64_t limit) { return search_model(query, limit); };
    return engine;
}

AskResult route_question(std::string_view question) {
    // Built on the first call and shared by later ones; initialisation of a function's static is
    // thread-safe.
    static const RouterEngine engine = statistics_router();
    return route_question_with(question, engine);
}

}  // namespace qv::desktop
