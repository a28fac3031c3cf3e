// The answer gate: the kind of each doubt, the bound its counts bear out,
// and whether a reading that fits whole is answered despite its doubts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ask/answer/answer_gate.h"
#include "ask/ask.h"
#include "ask/readings.h"
#include "ask_fixture.h"
#include "json/json.h"

namespace qv {
namespace {

std::string field(const json::Value& v, std::string_view key) {
    const json::Value* f = v.find(key);
    if (!f) return "<absent>";
    return f->is_string() ? std::string(f->as_string()) : json::write(*f);
}

// A message is of its template's kind whatever the words put into it, and of
// no kind when only a piece of a template fits.
TEST(AnswerGate, DoubtKindsFromTheirMessages) {
    struct Case {
        const char* doubt;
        const char* kind;
    };
    const Case cases[] = {
        {"the question asks about 'line', which this capability does not mention", "unmentioned_word"},
        {"the question asks about 'two words', which this capability does not mention", "unmentioned_word"},
        {"the asked 'kappa' is not a word of this capability", "asked_word_unknown"},
        {"the question does not name a result this capability gives", "no_named_result"},
        {"the word 'not' changes the meaning in a way this reader does not read", "unread_negation"},
        {"the question does not say 'ranked', which tells this capability from Some other page", "sibling_word_unsaid"},
        {"the wording 'sketch' is not read by this reader", "unread_wording"},
        {"x is given twice", "given_twice"},
        // the finer kinds: an unknown noun where an input is asked, a negation of what is at hand
        {"the asked quantity is the input defectives, and the asked 'banana' is no word of any capability",
         "asked_input_unknown_word"},
        {"the asked quantity is the input defectives", "asked_input"},
        {"the word 'dont' says only what is not at hand, which this reader does not read", "negated_lack"},
        {"the question names an event and its failure; which one a stated chance is of is not clear", "event_and_failure"},
        // near misses: a template's start or end alone, other words, nothing
        {"the question asks about 'line'", ""},
        {"which this capability does not mention", ""},
        {"the question does not name a result this capability gives, twice", ""},
        {"the asked 'kappa' is a word of this capability", ""},
        {"a doubt", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(doubt_kind(c.doubt), c.kind) << c.doubt;
}

// The quoted word's class in the model's lexicon makes a kind finer: an
// everyday word of asking is weighed apart from any other unknown word, and a
// word of no class keeps the plain kind.
TEST(AnswerGate, WordClassesMakeKindsFiner) {
    Lexicon lexicon;
    lexicon.add("request_words", "know", "know");
    lexicon.add("request_words", "plot", "plot");
    lexicon.add("measures_of_the_world", "cost", "cost");
    struct Case {
        const char* doubt;
        const char* kind;
    };
    const Case cases[] = {
        {"the asked 'know' is not a word of this capability", "asked_request_word"},
        {"the asked 'plot' is not a word of this capability", "asked_request_word"},
        {"the question asks about 'plot', which this capability does not mention", "unmentioned_request_word"},
        {"the asked 'cost' is not a word of this capability", "asked_world_measure"},
        {"the question asks about 'cost', which this capability does not mention", "unmentioned_world_measure"},
        // near misses: another word, a word of the class in a kind it does not refine
        {"the asked 'kappa' is not a word of this capability", "asked_word_unknown"},
        {"the asked 'knowledge' is not a word of this capability", "asked_word_unknown"},
        {"the question does not say 'know', which tells this capability from Y", "sibling_word_unsaid"},
        {"the word 'know' changes the meaning in a way this reader does not read", "unread_negation"},
        {"the question does not say 'cost', which tells this capability from Y", "sibling_word_unsaid"},
    };
    for (const Case& c : cases) EXPECT_EQ(doubt_kind(c.doubt, lexicon), c.kind) << c.doubt;
    // A refined kind is weighed by its own record, not by the plain kind's.
    DoubtTrust trust;
    trust.kinds.insert_or_assign("asked_word_unknown", DoubtRecord{1000, 0});
    trust.least_precision = 0.9;
    EXPECT_TRUE(answers_doubted_reading(trust, lexicon, {"the asked 'kappa' is not a word of this capability"}));
    EXPECT_FALSE(answers_doubted_reading(trust, lexicon, {"the asked 'know' is not a word of this capability"}));
}

// The bound against the reference of tools/fixtures/engine_answer_gate.py
// (the score test of a share inverted by bisection in mpmath): below the
// observed share, nearer to it the more was seen; no counts give no trust.
TEST(AnswerGate, LeastSupportedPrecision) {
    std::ifstream in(QV_TEST_DATA "/answer_gate_bounds.tsv");
    ASSERT_TRUE(in) << "answer_gate_bounds.tsv is missing";
    std::size_t right = 0, wrong = 0, rows = 0;
    double expected = 0.0;
    while (in >> right >> wrong >> expected) {
        ++rows;
        const double b = least_supported_precision(right, wrong);
        EXPECT_NEAR(b, expected, 1e-12) << right << " right, " << wrong << " wrong";
        if (right + wrong > 0) {
            EXPECT_LE(b, static_cast<double>(right) / static_cast<double>(right + wrong));
        }
    }
    EXPECT_GT(rows, 0u);
}

// A record read from its text, which must be well formed.
DoubtTrust trust_read(const char* text) {
    const json::ParseResult parsed = json::parse(text);
    auto read = parsed.ok() ? doubt_trust_from_json(parsed.value()) : TextResult<DoubtTrust>::fail("not JSON");
    if (!read.ok()) {
        ADD_FAILURE() << text << ": " << read.error();
        return DoubtTrust{};
    }
    return read.take();
}

// The record as the model document brings it: counts must be whole, the
// least precision a number above 0; no record trusts nothing.
TEST(AnswerGate, RecordReadFromTheModelDocument) {
    struct Case {
        const char* json;
        bool ok;
    };
    const Case cases[] = {
        {"null", true},
        {R"({"least_precision": 0.9, "kinds": {"a": {"right": 3, "wrong": 0}}})", true},
        {R"({"kinds": {}})", true},
        {"[]", false},
        {R"({"least_precision": "high"})", false},
        {R"({"least_precision": 0})", false},
        {R"({"kinds": []})", false},
        {R"({"kinds": {"a": {"right": 3}}})", false},
        {R"({"kinds": {"a": {"right": -1, "wrong": 0}}})", false},
        {R"({"kinds": {"a": {"right": 2.5, "wrong": 0}}})", false},
        {R"({"kinds": {}, "kinds_clear": {"a": {"right": 3, "wrong": 0}}})", true},
        {R"({"kinds_clear": []})", false},
        {R"({"kinds_clear": {"a": {"wrong": 0}}})", false},
    };
    for (const Case& c : cases) {
        const json::ParseResult parsed = json::parse(c.json);
        ASSERT_TRUE(parsed.ok()) << c.json;
        EXPECT_EQ(doubt_trust_from_json(parsed.value()).ok(), c.ok) << c.json;
    }
    const DoubtTrust t = trust_read(R"(null)");
    EXPECT_TRUE(t.kinds.empty());
    EXPECT_GT(t.least_precision, 1.0);
    const DoubtTrust r = trust_read(R"({"least_precision": 0.9, "kinds": {"a": {"right": 3, "wrong": 1}}})");
    ASSERT_NE(r.find("a"), nullptr);
    EXPECT_EQ(r.find("a")->right, 3u);
    EXPECT_EQ(r.find("a")->wrong, 1u);
    EXPECT_EQ(r.find("b"), nullptr);
    EXPECT_DOUBLE_EQ(r.least_precision, 0.9);
    EXPECT_EQ(r.find_clear("a"), nullptr);
    const DoubtTrust b =
        trust_read(R"({"kinds": {"a": {"right": 3, "wrong": 1}}, "kinds_clear": {"a": {"right": 2, "wrong": 0}}})");
    ASSERT_NE(b.find_clear("a"), nullptr);
    EXPECT_EQ(b.find_clear("a")->right, 2u);
    EXPECT_EQ(b.find("a")->right, 3u);
}

DoubtTrust trust_of(std::initializer_list<std::pair<const char*, DoubtRecord>> kinds, double least) {
    DoubtTrust t;
    for (const auto& [kind, record] : kinds) t.kinds.insert_or_assign(kind, record);
    t.least_precision = least;
    return t;
}

// Counts to answer or refuse: every kind present must be well seen and
// seldom wrong, and the kinds together must still reach the least precision.
TEST(AnswerGate, AnswersOnlyWhatTheCountsTrust) {
    const std::string word = "the question asks about 'line', which this capability does not mention";
    const std::string result = "the question does not name a result this capability gives";
    const std::string negation = "the word 'not' changes the meaning in a way this reader does not read";
    const DoubtTrust trust = trust_of({{"unmentioned_word", {400, 4}},
                                       {"no_named_result", {300, 6}},
                                       {"unread_negation", {9, 1}},
                                       {"sibling_word_unsaid", {3, 0}},
                                       {"asked_word_unknown", {0, 0}}},
                                      0.95);
    struct Case {
        std::vector<std::string> doubts;
        bool answered;
    };
    const Case cases[] = {
        {{}, true},                          // nothing doubted
        {{word}, true},                      // well seen, seldom wrong
        {{word, word}, true},                // a kind counts once
        {{word, result}, false},             // each alone passes, together below the least
        {{negation}, false},                 // one wrong in few
        {{"the question does not say 'x', which tells this capability from Y"}, false},  // all right, too few
        {{"the asked 'kappa' is not a word of this capability"}, false},                 // no observations
        {{"the question writes several probabilities"}, false},                          // a kind not in the record
        {{"a doubt of no kind"}, false},                                                 // no kind
        {{word, "a doubt of no kind"}, false},
    };
    for (const Case& c : cases) {
        std::string all;
        for (const std::string& d : c.doubts) all += d + "; ";
        EXPECT_EQ(answers_doubted_reading(trust, Lexicon{}, c.doubts), c.answered) << all;
    }
    // Without a record (the default least precision), nothing doubted is answered.
    EXPECT_FALSE(answers_doubted_reading(DoubtTrust{}, Lexicon{}, {word}));
    EXPECT_TRUE(answers_doubted_reading(trust_of({{"unmentioned_word", {400, 4}}}, 0.95), Lexicon{}, {word}));
    EXPECT_FALSE(answers_doubted_reading(trust_of({{"unmentioned_word", {400, 4}}}, 0.99), Lexicon{}, {word}));
}

// A reading stands clear only when every other capability's reading scores
// well below it; another reading of its own capability is no rival.
TEST(AnswerGate, ReadingsStandClearOfFarRivalsOnly) {
    const auto ranked = [](std::initializer_list<std::pair<const char*, float>> scores) {
        std::vector<Reading> out;
        for (const auto& [key, score] : scores) {
            Reading r;
            r.key = key;
            r.score = score;
            out.push_back(r);
        }
        return out;
    };
    struct Case {
        std::vector<Reading> readings;
        bool clear;
    };
    const Case cases[] = {
        {ranked({{"mean", 10.0f}}), true},
        {ranked({{"mean", 10.0f}, {"median", 6.9f}}), true},
        {ranked({{"mean", 10.0f}, {"mean", 9.5f}, {"median", 5.0f}}), true},
        // near misses: a rival at the share or above, one further down, a top of no score
        {ranked({{"mean", 10.0f}, {"median", 7.0f}}), false},
        {ranked({{"mean", 10.0f}, {"mean", 9.5f}, {"median", 8.0f}}), false},
        {ranked({{"mean", 0.0f}}), false},
        {{}, false},
    };
    for (const Case& c : cases) {
        std::string all;
        for (const Reading& r : c.readings) all += r.key + " " + std::to_string(r.score) + "; ";
        EXPECT_EQ(stands_clear(c.readings), c.clear) << all;
    }
}

// A reading that stands clear may also be weighed by the counts of readings
// that stood as clear; one that does not, only by the counts over all.
TEST(AnswerGate, ClearReadingsWeighedByTheirOwnCounts) {
    const std::string word = "the question asks about 'line', which this capability does not mention";
    const std::string result = "the question does not name a result this capability gives";
    DoubtTrust trust = trust_of({{"unmentioned_word", {40, 10}}, {"no_named_result", {500, 1}}}, 0.9);
    trust.kinds_clear.insert_or_assign("unmentioned_word", DoubtRecord{300, 2});
    EXPECT_FALSE(answers_doubted_reading(trust, Lexicon{}, {word}, false));
    EXPECT_TRUE(answers_doubted_reading(trust, Lexicon{}, {word}, true));
    EXPECT_TRUE(answers_doubted_reading(trust, Lexicon{}, {result}, false));
    EXPECT_TRUE(answers_doubted_reading(trust, Lexicon{}, {result}, true));
    // the clear counts alone, too few to trust, do not lower the bound over all
    trust.kinds_clear.insert_or_assign("no_named_result", DoubtRecord{2, 1});
    EXPECT_TRUE(answers_doubted_reading(trust, Lexicon{}, {result}, true));
    // a kind only the clear counts hold is weighed by them, for a clear reading only
    trust.kinds.erase("unmentioned_word");
    EXPECT_TRUE(answers_doubted_reading(trust, Lexicon{}, {word}, true));
    EXPECT_FALSE(answers_doubted_reading(trust, Lexicon{}, {word}, false));
}

// The fixture model with a record of doubts.
Model model_trusting(DoubtTrust trust) {
    Model m = ask_test::fixture_model();
    m.pack.doubt_trust = std::move(trust);
    return m;
}

// Through the reader: a question read whole but doubted is answered when the
// record trusts its doubt, and refused with its doubts listed otherwise.
TEST(AnswerGate, ReaderAnswersAWholeReadingWithATrustedDoubt) {
    // The fixture's mean is the 'arithmetic' one, which these questions do not say.
    const char* unsaid = "What is the mean of 3, 5, 9 and 11?";
    const Model trusted = model_trusting(trust_of({{"unsaid_result_side", {500, 2}}}, 0.95));
    // Without the trace the records keep their fixed keys; the doubts are in the message.
    json::Value r = answer_question(model_trusting(trust_of({{"unsaid_result_side", {6, 0}}}, 0.95)), unsaid);
    EXPECT_EQ(field(r, "outcome"), "NEEDS_INPUT") << json::write(r);
    EXPECT_TRUE(r.get("doubts").is_null() && r.get("unplaced").is_null()) << json::write(r);
    r = answer_question(trusted, unsaid);
    EXPECT_EQ(field(r, "outcome"), "SOLVED") << json::write(r);
    EXPECT_TRUE(r.get("doubts").is_null()) << json::write(r);
    // The trace lists them as records, for the script that measures the gate.
    setenv("QV_ASK_DEBUG", "1", 1);
    r = answer_question(trusted, unsaid);
    EXPECT_EQ(field(r, "outcome"), "SOLVED") << json::write(r);
    EXPECT_EQ(field(r, "capability"), "mean");
    EXPECT_EQ(field(r, "inputs"), R"({"x":[3,5,9,11]})");
    EXPECT_EQ(field(r, "doubts"),
              R"([{"kind":"unsaid_result_side","text":"the result is the 'arithmetic' one, which the question does not say"}])");
    EXPECT_NE(field(r, "message").find("Check the reading: the result is the 'arithmetic' one"), std::string::npos);

    // Too few observations, one wrong in a few, or another kind trusted: refused, the doubt listed.
    for (const DoubtTrust& t : {trust_of({{"unsaid_result_side", {6, 0}}}, 0.95),
                                trust_of({{"unsaid_result_side", {20, 2}}}, 0.95),
                                trust_of({{"unmentioned_word", {500, 2}}}, 0.95)}) {
        r = answer_question(model_trusting(t), unsaid);
        EXPECT_EQ(field(r, "outcome"), "NEEDS_INPUT") << json::write(r);
        EXPECT_EQ(field(r, "capability"), "mean");
        EXPECT_EQ(field(r, "unplaced"), "0");
        EXPECT_EQ(field(r, "doubts"),
                  R"([{"kind":"unsaid_result_side","text":"the result is the 'arithmetic' one, which the question does not say"}])");
    }

    // A negation the record does not trust keeps its reading from an answer,
    // though the other doubt is trusted.
    unsetenv("QV_ASK_DEBUG");
    r = answer_question(trusted, "What is the mean of 3, 5, 9 and 11, not counting 5?");
    EXPECT_EQ(field(r, "outcome"), "NEEDS_INPUT") << json::write(r);

    // A trusted doubt does not answer a reading that still needs an input.
    r = answer_question(trusted, "What is the mean?");
    EXPECT_EQ(field(r, "outcome"), "NEEDS_INPUT") << json::write(r);
}

// The gate acts only on a reading that fits whole and is the one choice: a
// stated value left over, an input missing or a rival as whole and as close
// stays a refusal whatever the record says.
TEST(AnswerGate, UnplacedValuesMissingInputsAndOpenChoicesStayRefusals) {
    const Model m = model_trusting(trust_of({{"no_named_result", {1000, 0}}}, 0.9));
    const std::string result = "the question does not name a result this capability gives";
    Reading whole;
    whole.key = "lone";
    whole.score = 3.0f;
    whole.inputs.push_back({"v", InputValue::real(4.0)});
    whole.doubts = {result};
    EXPECT_EQ(field(choose_reading(m, {whole}), "outcome"), "SOLVED");

    Reading left_over = whole;
    left_over.unread = 1;
    EXPECT_EQ(field(choose_reading(m, {left_over}), "outcome"), "NEEDS_INPUT");

    // Another capability's whole reading as close: the choice is the user's.
    Reading rival = whole;
    rival.key = "mean";
    rival.inputs.clear();
    rival.inputs.push_back({"x", InputValue::real(4.0)});
    rival.score = 2.6f;
    EXPECT_EQ(field(choose_reading(m, {whole, rival}), "outcome"), "NEEDS_INPUT");
    rival.score = 2.4f;  // further behind than close readings are
    EXPECT_EQ(field(choose_reading(m, {whole, rival}), "outcome"), "SOLVED");
    rival.score = 2.9f;
    rival.needs = {"x"};  // as close but not whole
    EXPECT_EQ(field(choose_reading(m, {whole, rival}), "outcome"), "SOLVED");

    // Values the capability rejects: the doubts are listed, not the rejection;
    // the same reading with values it takes is answered.
    Reading rejected;
    rejected.key = "z_proportion";
    rejected.score = 3.0f;
    rejected.inputs.push_back({"successes", InputValue::real(2.5)});
    rejected.inputs.push_back({"trials", InputValue::real(10.0)});
    rejected.doubts = {result};
    EXPECT_EQ(field(choose_reading(m, {rejected}), "outcome"), "NEEDS_INPUT");
    rejected.inputs.front() = {"successes", InputValue::real(3.0)};
    EXPECT_EQ(field(choose_reading(m, {rejected}), "outcome"), "SOLVED");

    Reading missing;
    missing.key = "binomial";
    missing.score = 3.0f;
    missing.needs = {"n"};
    missing.doubts = {result};
    EXPECT_EQ(field(choose_reading(m, {missing}), "outcome"), "NEEDS_INPUT");
}

}  // namespace
}  // namespace qv
