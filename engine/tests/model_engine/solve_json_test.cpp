// The JSON compute entry and the per-thread last-answer cell.
#include <thread>

#include "compute/solve_json.h"
#include "compute/last_answer.h"
#include "model/solve.h"
#include "test_model/test_model.h"
#include "runtime/budget.h"
#include "support.h"

namespace qv {
namespace {

using test::parse_json;

std::string compute(std::string_view request) { return solve_json(test_model(), request); }

const char* kConstant =
    "{\"outcome\":\"SOLVED\",\"message\":\"\",\"value\":42.0,\"unit\":\"\",\"solved_for\":\"k\","
    "\"values\":[[\"k\",42.0,\"\"]],\"target\":\"k\",\"phrase\":\"the answer\",\"name\":\"A constant\","
    "\"equation\":\"k = 42\"}";

TEST(SolveJson, NotJson) {
    struct Case {
        const char* text;
        const char* prefix;
    };
    const Case cases[] = {
        {"", "{\"outcome\":\"UNRECOGNIZED_FORMAT\",\"message\":\"not a JSON request: "},
        {"{\"key\":\"constant\"} x", "{\"outcome\":\"UNRECOGNIZED_FORMAT\",\"message\":\"not a JSON request: "},
        {"{\"key\":", "{\"outcome\":\"UNRECOGNIZED_FORMAT\",\"message\":\"not a JSON request: "},
        {"\xff", "{\"outcome\":\"UNRECOGNIZED_FORMAT\",\"message\":\"not a JSON request: "},
    };
    for (const Case& c : cases) {
        std::string out = compute(c.text);
        EXPECT_EQ(out.rfind(c.prefix, 0), 0u) << out;
        // Exactly two members; the message names line and column.
        json::Value v = parse_json(out);
        EXPECT_EQ(v.size(), 2u);
        EXPECT_NE(out.find(" at line 1 column "), std::string::npos) << out;
        EXPECT_EQ(out.back(), '}');
    }
    // White space after the value is allowed.
    EXPECT_EQ(compute("{\"key\":\"constant\"} \t\r\n"), kConstant);
    EXPECT_EQ(compute(" {\"key\":\"constant\",\"op\":\"compute\",\"inputs\":{}}"), kConstant);
}

TEST(SolveJson, RequestShapes) {
    const std::string unknown_empty =
        "{\"outcome\":\"INVALID_INPUT\",\"message\":\"unknown capability ''\",\"value\":null,\"unit\":null}";
    EXPECT_EQ(compute("[]"), unknown_empty);
    EXPECT_EQ(compute("5"), unknown_empty);
    EXPECT_EQ(compute("{\"key\":5}"), unknown_empty);
    EXPECT_EQ(compute("{}"), unknown_empty);

    // Array inputs: [symbol, value] pairs; a pair without a value states null;
    // an element without a symbol states the empty symbol.
    EXPECT_EQ(compute("{\"key\":\"sum_three\",\"inputs\":[[\"a\",1],[\"b\"],[7,8]]}"),
              "{\"outcome\":\"INVALID_INPUT\",\"message\":\"b=None is not a number.\",\"value\":null,\"unit\":null}");
    EXPECT_EQ(compute("{\"key\":\"sum_three\",\"inputs\":[[\"a\",1],[\"zz\"],[7,8]]}"),
              "{\"outcome\":\"INVALID_INPUT\",\"message\":\"'zz' is not an input of sum_three. It takes: a (first "
              "number), b (second number), c (third number), d (an unused extra), mode (a label), v (a list).\","
              "\"value\":null,\"unit\":null}");
    EXPECT_EQ(compute("{\"key\":\"sum_three\",\"inputs\":[[\"a\",1],7]}"),
              "{\"outcome\":\"INVALID_INPUT\",\"message\":\"'' is not an input of sum_three. It takes: a (first "
              "number), b (second number), c (third number), d (an unused extra), mode (a label), v (a list).\","
              "\"value\":null,\"unit\":null}");
    auto in = request_inputs(parse_json("{\"inputs\":[[\"x\",[3,1,3]],[\"y\"],[7,8],[\"z\",1,2]]}"));
    ASSERT_EQ(in.size(), 4u);
    EXPECT_EQ(in[0].symbol, "x");
    EXPECT_EQ(json::write(in[0].value.as_json()), "[3,1,3]");
    EXPECT_TRUE(in[1].value.as_json().is_null());
    EXPECT_EQ(in[2].symbol, "");
    EXPECT_EQ(in[2].value.as_int(), 8);
    EXPECT_EQ(in[3].value.as_int(), 1);
    EXPECT_TRUE(request_inputs(parse_json("{\"inputs\":5}")).empty());

    // A target that is not a string counts as none; procedures ignore targets anyway.
    EXPECT_EQ(compute("{\"key\":\"constant\",\"inputs\":{},\"target\":5}"), kConstant);
    EXPECT_EQ(compute("{\"key\":\"constant\",\"target\":\"zz\"}"), kConstant);
    // A member stated twice keeps its first place and its last value.
    EXPECT_EQ(compute("{\"key\":\"nope\",\"key\":\"constant\"}"), kConstant);
}

TEST(SolveJson, ByteIdenticalAnswers) {
    QV_NEEDS_FLOAT_READER();
    const char* req = "{\"key\":\"kinetic_energy\",\"inputs\":{\"m\":\"3 kg\",\"v\":\"4 m/s\"}}";
    const std::string first = compute(req);
    EXPECT_EQ(compute(req), first);
    EXPECT_EQ(first.rfind("{\"outcome\":\"SOLVED\"", 0), 0u);
}

TEST(LastAnswer, StoreAndClearRule) {
    QV_NEEDS_FLOAT_READER();
    last_answer_clear();
    const char* req = "{\"key\":\"sum_three\",\"inputs\":{\"a\":1,\"b\":\"2\",\"c\":3.0},\"op\":\"compute\"}";
    compute(req);
    const LastAnswer* entry = last_answer_peek();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->key, "[\"sum_three\",{\"a\":1,\"b\":\"2\",\"c\":3.0},null]");
    EXPECT_EQ(entry->key, figure_cache_key(parse_json(req)));
    EXPECT_EQ(entry->answer.outcome, "SOLVED");
    EXPECT_EQ(entry->answer.value, 6.0);
    EXPECT_EQ(entry->answer.given.size(), 3u);  // the copy keeps what JSON leaves out
    EXPECT_EQ(entry->steps, 0u);                // no runtime arithmetic on this road

    // Text that is not JSON leaves the cell as it was.
    compute("{");
    ASSERT_TRUE(last_answer_peek());
    EXPECT_EQ(last_answer_peek()->answer.value, 6.0);

    // A following answer that is not SOLVED empties it.
    compute("{\"key\":\"sum_three\",\"inputs\":{}}");
    EXPECT_FALSE(last_answer_peek());

    compute("{\"key\":\"constant\",\"target\":\"k\"}");
    ASSERT_TRUE(last_answer_peek());
    EXPECT_EQ(last_answer_peek()->key, "[\"constant\",null,\"k\"]");
    compute("{\"key\":\"nope\"}");
    EXPECT_FALSE(last_answer_peek());

    // The cell belongs to the thread.
    compute("{\"key\":\"constant\"}");
    bool other_thread_saw_entry = true;
    std::thread([&] { other_thread_saw_entry = last_answer_peek() != nullptr; }).join();
    EXPECT_FALSE(other_thread_saw_entry);
    EXPECT_TRUE(last_answer_peek());
    last_answer_clear();
    EXPECT_FALSE(last_answer_peek());
}

// The entry for a request already read answers byte for byte as the text
// entry; without figures wanted it leaves no answer behind.
TEST(SolveJson, ParsedRequestEntry) {
    QV_NEEDS_FLOAT_READER();
    const char* const requests[] = {
        "{\"key\":\"sum_three\",\"inputs\":{\"a\":1,\"b\":\"2\",\"c\":3.0}}",
        "{\"key\":\"sum_three\",\"inputs\":[[\"a\",1],[\"b\",\"2\"],[\"c\",\"3\"],[\"v\",\"1, 2\"]]}",
        "{\"key\":\"sum_three\",\"inputs\":{\"a\":\"x\"}}",
        "{\"key\":\"constant\",\"key\":\"nope\"}",
        "{\"key\":\"constant\",\"inputs\":{}} x",
        "[1]",
    };
    for (const char* r : requests) {
        const std::string by_text = compute(r);
        const std::string by_document = solve_json(test_model(), parse_request(r), FigureCache::Store);
        EXPECT_EQ(by_document, by_text) << r;
        compute("{\"key\":\"constant\"}");
        ASSERT_TRUE(last_answer_peek());
        EXPECT_EQ(solve_json(test_model(), parse_request(r), FigureCache::Skip), by_text) << r;
        // Text that is not JSON leaves the cell as it was, as on the text entry.
        EXPECT_EQ(last_answer_peek() == nullptr, parse_request(r).ok()) << r;
    }
    // Stored answers are keyed as the text entry keys them.
    solve_json(test_model(), parse_request(requests[0]), FigureCache::Store);
    ASSERT_TRUE(last_answer_peek());
    EXPECT_EQ(last_answer_peek()->key, figure_cache_key(parse_json(requests[0])));
    last_answer_clear();
}

TEST(LastAnswer, CacheKeys) {
    EXPECT_EQ(figure_cache_key(parse_json("{\"key\":\"mode\",\"inputs\":{\"x\":[3,1,3]}}")),
              "[\"mode\",{\"x\":[3,1,3]},null]");
    EXPECT_EQ(figure_cache_key(parse_json("[1,2]")), "[null,null,null]");
    EXPECT_EQ(figure_cache_key(parse_json("{\"target\":5,\"inputs\":[[\"x\", 2.0]],\"key\":7,\"op\":\"x\"}")),
              "[7,[[\"x\",2.0]],5]");
    // Equal requests give equal keys; a different order or text does not.
    EXPECT_NE(figure_cache_key(parse_json("{\"key\":\"k\",\"inputs\":{\"a\":2,\"b\":1}}")),
              figure_cache_key(parse_json("{\"key\":\"k\",\"inputs\":{\"b\":1,\"a\":2}}")));
    EXPECT_NE(figure_cache_key(parse_json("{\"key\":\"k\",\"inputs\":{\"a\":2}}")),
              figure_cache_key(parse_json("{\"key\":\"k\",\"inputs\":{\"a\":2.0}}")));
}

TEST(SolveJson, ThreadsSolveAtOnce) {
    std::vector<std::thread> threads;
    std::vector<std::string> results(8);
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] {
            for (int k = 0; k < 200; ++k) results[i] = compute("{\"key\":\"constant\"}");
        });
    for (auto& t : threads) t.join();
    for (const std::string& r : results) EXPECT_EQ(r, kConstant);
}

}  // namespace
}  // namespace qv
