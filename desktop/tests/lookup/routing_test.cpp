// Question routing over a fake reader and search: routed readings with
// their stated inputs, not-read notices and their closest capabilities.
#include <gtest/gtest.h>
#include <pthread.h>

#include <optional>
#include <string>

#include "json/json.h"
#include "lookup/question_routing.h"
#include "shell/workers.h"

namespace qv::desktop {
namespace {

struct Fake {
    std::string reading;
    std::string hits = "[]";
    int reader_calls = 0;
    int model_searches = 0;
    std::string last_question;
    RouterEngine engine() {
        RouterEngine e;
        e.answer_question = [this](std::string_view q) -> std::optional<std::string> {
            ++reader_calls;
            last_question = std::string(q);
            return reading;
        };
        e.search_capabilities = [this](std::string_view, std::size_t limit) {
            EXPECT_EQ(limit, 20u);
            return hits;
        };
        e.search_model = [this](std::string_view, std::uint64_t limit) {
            EXPECT_EQ(limit, 6u);
            ++model_searches;
            std::vector<SearchHit> out;
            for (const char* k : {"mean", "median", "mode", "range", "percentile", "z_score", "iqr_outliers"})
                out.push_back(search_hit(kModelId, k, "", 1.0f, ""));
            out.resize(6);
            return out;
        };
        return e;
    }
};

TEST(Routing, EmptyQuestionsAreNotRead) {
    Fake fake;
    for (const char* q : {"", "   ", "\t\u3000 "}) {
        AskResult r = route_question_with(q, fake.engine());
        const NotRead* n = std::get_if<NotRead>(&r);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->message, kEmptyQuestion);
        EXPECT_TRUE(n->closest.empty());
    }
    EXPECT_EQ(fake.reader_calls, 0);
}

TEST(Routing, ARoutedReading) {
    Fake fake;
    fake.reading = R"({"capability":"z_score","name":"Reader's name","outcome":"SOLVED","message":"m",
        "answer":{"value":1.5},"needs":["a",3,"b"],
        "alternatives":[{"capability":"z_score","name":"again"},{"capability":"mean"},{"name":"no key"},
                        {"capability":"a1"},{"capability":"a2"},{"capability":"a3"},{"capability":"a4"},
                        {"capability":"a5"},{"capability":"a6"}],
        "request":{"inputs":{"x":"85","mu":70,"sigma":"10 cm"},"target":""},
        "inputs":{"ignored":1}})";
    fake.hits = R"([{"key":"mean","score":9},{"key":"z_score","score":4.5}])";
    AskResult r = route_question_with("  Find the z-score \n", fake.engine());
    EXPECT_EQ(fake.last_question, "Find the z-score");
    const Routed* routed = std::get_if<Routed>(&r);
    ASSERT_NE(routed, nullptr);
    EXPECT_EQ(routed->hit.key, "z_score");
    EXPECT_EQ(routed->hit.title, "z-score of a value");  // the catalogue's title
    EXPECT_EQ(routed->hit.topic, "Descriptive statistics");
    EXPECT_FLOAT_EQ(routed->hit.score, 4.5f);
    ASSERT_EQ(routed->inputs.size(), 3u);
    EXPECT_EQ(routed->inputs[1].symbol, "mu");
    EXPECT_EQ(routed->inputs[1].value, "70");
    EXPECT_EQ(routed->inputs[2].value, "10");
    EXPECT_EQ(routed->inputs[2].unit, "cm");
    EXPECT_EQ(routed->target, "");
    ASSERT_EQ(routed->alternatives.size(), 6u);  // the chosen one left out, cut to six
    EXPECT_EQ(routed->alternatives[0].key, "mean");
    EXPECT_EQ(routed->alternatives[5].key, "a5");
    for (const SearchHit& a : routed->alternatives) EXPECT_EQ(a.score, 0.0f);
    EXPECT_EQ(routed->outcome, "SOLVED");
    EXPECT_EQ(routed->message, "m");
    EXPECT_EQ(routed->needs, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(routed->has_answer);

    // Not among the 20 best hits: score 0. Inputs from "inputs" without a request.
    fake.reading = R"({"capability":"zz_unknown","answer":null,"inputs":{"n":null},"request":{"target":5}})";
    r = route_question_with("q", fake.engine());
    routed = std::get_if<Routed>(&r);
    ASSERT_NE(routed, nullptr);
    EXPECT_EQ(routed->hit.score, 0.0f);
    EXPECT_EQ(routed->hit.title, "zz_unknown");
    EXPECT_EQ(routed->hit.topic, "");
    EXPECT_FALSE(routed->has_answer);
    EXPECT_FALSE(routed->target.has_value());
    ASSERT_EQ(routed->inputs.size(), 1u);
    EXPECT_EQ(routed->inputs[0].value, "");
    EXPECT_EQ(routed->outcome, "");
}

TEST(Routing, NotReadNotices) {
    Fake fake;
    // Ambiguous without alternatives: the reader's message, closest from the search.
    fake.reading = R"({"capability":null,"outcome":"AMBIGUOUS","message":"Two readings.","alternatives":[]})";
    AskResult r = route_question_with("q", fake.engine());
    const NotRead* n = std::get_if<NotRead>(&r);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->message, "Two readings.");
    EXPECT_EQ(n->closest.size(), 6u);
    EXPECT_EQ(fake.model_searches, 1);

    // Out of scope: the fixed notice whatever the reader says; its alternatives kept.
    fake.reading = R"({"outcome":"OUT_OF_SCOPE","message":"Not statistics.","alternatives":[
        {"capability":"mean"},{"capability":"b1"},{"capability":"b2"},{"capability":"b3"},{"capability":"b4"},
        {"capability":"b5"},{"capability":"b6"},{"capability":"b7"}]})";
    r = route_question_with("q", fake.engine());
    n = std::get_if<NotRead>(&r);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->message, kNotRead);
    ASSERT_EQ(n->closest.size(), 6u);
    EXPECT_EQ(n->closest[0].title, "Arithmetic mean");
    EXPECT_EQ(fake.model_searches, 1);

    // Out of scope with no capability found: no closest list, and no search of its own.
    fake.reading = R"({"outcome":"OUT_OF_SCOPE","message":"Not statistics.","alternatives":[]})";
    r = route_question_with("q", fake.engine());
    n = std::get_if<NotRead>(&r);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->message, kNotRead);
    EXPECT_TRUE(n->closest.empty());
    EXPECT_EQ(fake.model_searches, 1);

    // A method the model does not compute: the reader's message names it, its closest kept.
    fake.reading = R"({"outcome":"OUT_OF_SCOPE","message":"Not among this model's capabilities: Method X. The closest capabilities are listed.","alternatives":[{"capability":"mean"}]})";
    r = route_question_with("q", fake.engine());
    n = std::get_if<NotRead>(&r);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->message, "Not among this model's capabilities: Method X. The closest capabilities are listed.");
    ASSERT_EQ(n->closest.size(), 1u);
    EXPECT_EQ(n->closest[0].title, "Arithmetic mean");
    EXPECT_EQ(fake.model_searches, 1);

    // A reader reply that is no JSON at all.
    fake.reading = "garbage";
    r = route_question_with("q", fake.engine());
    n = std::get_if<NotRead>(&r);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->message, kNotRead);
    EXPECT_EQ(fake.model_searches, 2);

    // The reader could not be run.
    RouterEngine none = fake.engine();
    none.answer_question = [](std::string_view) { return std::optional<std::string>(); };
    r = route_question_with("q", none);
    n = std::get_if<NotRead>(&r);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->message, kReaderNotStarted);
}

TEST(Routing, StatedInputTexts) {
    const struct {
        const char* json;
        const char* value;
        const char* unit;
    } cases[] = {
        {R"("12 kg")", "12", "kg"},
        {R"("12kg")", "12kg", ""},
        {R"("  1e-3  mol/L ")", "1e-3", "mol/L"},
        {R"("e5 m")", "e5 m", ""},
        {R"("2.5")", "2.5", ""},
        {R"("-.5 s")", "-.5", "s"},
        {R"("1e kg")", "1e kg", ""},
        {R"("1.2.3 m")", "1.2.3", "m"},
        {R"(". m")", ". m", ""},
        {R"("12, 15")", "12, 15", ""},
        {R"([1, 2.5, "3"])", "1, 2.5, 3", ""},
        {R"([" a", null, true])", " a, null, true", ""},
        {R"([[1, 2], [3, 4]])", "[[1,2],[3,4]]", ""},
        {R"({"a": 1})", "{\"a\":1}", ""},
        {"true", "true", ""},
        {"false", "false", ""},
        {"null", "", ""},
        {"1.50", "1.50", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto v = json::parse(c.json);
        ASSERT_TRUE(v.ok());
        StatedInput s = stated_input("x", v.value());
        EXPECT_EQ(s.symbol, "x");
        EXPECT_EQ(s.value, c.value);
        EXPECT_EQ(s.unit, c.unit);
    }
}

// A value the reader worked out from words ("a fair die") comes as the
// double nearest a fraction, written in full; the form shows the fraction.
// The decimal texts are CPython's repr(n / d) and of its neighbours; a
// short decimal is what a person typed and stays.
TEST(Routing, FractionsReadFromWordsAreWrittenAsFractions) {
    const struct {
        const char* json;
        const char* value;
    } cases[] = {
        {"0.16666666666666666", "1/6"},
        {"-0.3333333333333333", "-1/3"},
        {"0.14285714285714285", "1/7"},
        {"2.3333333333333335", "7/3"},
        {"0.0016666666666666668", "1/600"},
        {"1.6666666666666668e-3", "1/600"},
        // Near misses: the next double, no small denominator, short decimals.
        {"0.16666666666666669", "0.16666666666666669"},
        {"0.30000000000000004", "0.30000000000000004"},
        {"1.0000000000000002", "1.0000000000000002"},
        {"3.141592653589793", "3.141592653589793"},
        {"0.1667", "0.1667"},
        {"0.5", "0.5"},
        {"100000000000000000000", "100000000000000000000"},
        {"0.000000000000000000", "0.000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto v = json::parse(c.json);
        ASSERT_TRUE(v.ok());
        EXPECT_EQ(stated_input("p", v.value()).value, c.value);
    }
    // Only a number is read this way: a text stays as it was written, and
    // so do the entries of a list.
    EXPECT_EQ(stated_input("p", json::parse(R"("0.16666666666666666")").value()).value, "0.16666666666666666");
    EXPECT_EQ(stated_input("p", json::parse("[0.16666666666666666]").value()).value, "0.16666666666666666");
}

// The reader solves what it reads: it runs on a helper thread with a
// worker's 64 MiB stack, joined before the routing goes on.
TEST(Routing, TheReaderRunsOnAWorkerStack) {
    const pthread_t caller = pthread_self();
    bool other_thread = false;
    std::size_t stack = 0;
    RouterEngine engine = statistics_router([&](std::string_view q) {
        other_thread = !pthread_equal(pthread_self(), caller);
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) == 0) {
            pthread_attr_getstacksize(&attr, &stack);
            pthread_attr_destroy(&attr);
        }
        return std::string(R"({"capability":"mean","name":")") + std::string(q) + "\"}";
    });
    AskResult r = route_question_with("average of 1 2 3", engine);
    EXPECT_TRUE(other_thread);
    EXPECT_GE(stack, kWorkerStackBytes);
    ASSERT_TRUE(std::holds_alternative<Routed>(r));
    EXPECT_EQ(std::get<Routed>(r).hit.key, "mean");
}

}  // namespace
}  // namespace qv::desktop
