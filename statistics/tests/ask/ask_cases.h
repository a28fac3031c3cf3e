// The cases of the question reader's tests: a question and the reply or the
// request it should give, over the shipped statistics model. The tests are
// grouped by what the reader reads, one file per family of rules.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "ask/ask.h"
#include "json/json.h"
#include "stats_model/registration.h"

namespace qv::stats {

// A question and the reply it should get.
struct ReplyCase {
    const char* question;
    const char* outcome;
    const char* capability;
    const char* inputs;
};

// The reply to a question against a case: its outcome (null: any outcome), its
// capability (null: none) and its inputs as JSON (null: not checked).
inline void expect_reply(const char* question, const char* outcome, const char* capability, const char* inputs) {
    const json::Value r = answer_question(statistics_model(), question);
    const std::string text = json::write(r);
    if (outcome) { EXPECT_EQ(r.get("outcome").as_string(), outcome) << question << "\n" << text; }
    if (capability) { EXPECT_EQ(r.get("capability").as_string(), capability) << question << "\n" << text; }
    else { EXPECT_TRUE(r.get("capability").is_null()) << question << "\n" << text; }
    if (inputs) { EXPECT_EQ(json::write(r.get("inputs")), inputs) << question << "\n" << text; }
}

// The reading of a question against a case: the capability it opens, the
// inputs of the request it makes, and whether it is answered at once.
inline void expect_request(const char* question, const char* capability, const char* inputs, bool solved) {
    const json::Value r = answer_question(statistics_model(), question);
    const std::string text = json::write(r);
    EXPECT_EQ(r.get("capability").as_string(), capability) << question << "\n" << text;
    EXPECT_EQ(json::write(r.get("request").get("inputs")), inputs) << question << "\n" << text;
    EXPECT_EQ(r.get("outcome").as_string() == "SOLVED", solved) << question << "\n" << text;
}

// A question that must not be answered as a critical value.
inline void expect_no_critical_value_solved(const char* question) {
    const json::Value r = answer_question(statistics_model(), question);
    const std::string key = r.get("capability").is_null() ? std::string() : std::string(r.get("capability").as_string());
    EXPECT_FALSE(r.get("outcome").as_string() == "SOLVED" && key.ends_with("_critical_value")) << question << "\n"
                                                                                               << json::write(r);
}

// Any reply but an answer: no reading is sure enough to answer, and the
// question keeps its doubt.
inline void expect_not_solved(const char* question) {
    const json::Value r = answer_question(statistics_model(), question);
    EXPECT_NE(r.get("outcome").as_string(), "SOLVED") << question << "\n" << json::write(r);
}

// The capability a question opens, empty when it opens none.
inline std::string capability_of(const char* question) {
    const json::Value r = answer_question(statistics_model(), question);
    return r.get("capability").is_null() ? std::string() : std::string(r.get("capability").as_string());
}

// A question and the request it should make, answered at once or not.
struct RequestCase {
    const char* question;
    const char* capability;
    const char* inputs;
    bool solved;
};

inline void expect_requests(std::initializer_list<RequestCase> cases) {
    for (const RequestCase& c : cases) expect_request(c.question, c.capability, c.inputs, c.solved);
}

// A question and a capability it should open, or must not open.
struct OpensCase {
    const char* question;
    const char* capability;
};

inline void expect_opened(std::initializer_list<OpensCase> cases) {
    for (const OpensCase& c : cases) EXPECT_EQ(capability_of(c.question), c.capability) << c.question;
}

inline void expect_not_opened(std::initializer_list<OpensCase> cases) {
    for (const OpensCase& c : cases) EXPECT_NE(capability_of(c.question), c.capability) << c.question;
}

}  // namespace qv::stats
