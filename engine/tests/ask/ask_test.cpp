// The question reader's entry, its readings and its answer records, on the
// fixture model of ask_fixture.h and the engine's test model.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ask/ask.h"
#include "ask/read_question.h"
#include "ask/readings.h"
#include "ask/values.h"
#include "ask_fixture.h"
#include "search/index.h"
#include "test_model/test_model.h"

namespace qv {
namespace {

using ask_test::fixture_model;

// Turns a member into text that one EXPECT_EQ can compare. A string comes back without quotes,
// anything else as its JSON text, so a capability of JSON null reads "null". A missing member
// gives "<absent>", which keeps "not in the record" apart from "in the record but null".
std::string field(const json::Value& v, std::string_view key) {
    const json::Value* f = v.find(key);
    if (!f) return "<absent>";
    return f->is_string() ? std::string(f->as_string()) : json::write(*f);
}

// One question and what its record must hold. The question is a std::string because some are built
// in loops; the expected texts are literals or constants that outlive the case.
struct EntryCase {
    std::string question;
    const char* outcome;
    const char* capability;  // the JSON text of the member
    const char* inputs;      // null: not checked
    const char* message;     // null: not checked
    const char* reading;     // null: not checked
};

// Asks the question once and compares single members, so a case need not spell out the whole
// record. The checks are EXPECT, not ASSERT: a failing member does not hide the others, and each
// failure prints the question with the full record.
void check(const Model& model, const EntryCase& c) {
    const json::Value r = answer_question(model, c.question);
    const std::string text = json::write(r);
    EXPECT_EQ(field(r, "outcome"), c.outcome) << c.question << "\n" << text;
    EXPECT_EQ(field(r, "capability"), c.capability) << c.question << "\n" << text;
    if (c.inputs) {
        EXPECT_EQ(field(r, "inputs"), c.inputs) << c.question << "\n" << text;
    }
    if (c.message) {
        EXPECT_EQ(field(r, "message"), c.message) << c.question << "\n" << text;
    }
    // Null skips this check, while "<absent>" demands that the record has no such member, as the
    // empty question's case does.
    if (c.reading) {
        EXPECT_EQ(field(r, "reading"), c.reading) << c.question << "\n" << text;
    }
}

// Compared whole, so it must stay equal to the reader's text letter by letter. Questions with no
// usable words and questions about something else both end here.
const char* const kNoMatch =
    "No capability of this model matches these words. Search the capabilities or use one of the documented examples.";
// The same message goes with three outcomes in DocumentedForms: NEEDS_INPUT, UNRECOGNIZED_FORMAT
// and INVALID_INPUT. The outcome therefore has to be checked beside it.
const char* const kNotAnswered =
    "This documented question is not answered by the package: see the capability's guide for what it computes.";

// There are two separate limits, one on characters and one on the count of tokens. Each is tested
// on both sides of its edge, so moving a limit by one breaks a case.
TEST(AnswerQuestion, LimitsAndEmptyQuestions) {
    std::string at_limit, over;
    // The result is 2000 characters in 4000 bytes. It must get past the length limit, which proves
    // that characters are counted and not bytes; one more letter makes 2001 and is refused.
    for (int i = 0; i < 2000; ++i) at_limit += "\xc3\xa9";  // one character, two bytes
    over = at_limit + "e";
    std::string tokens_399, tokens_400;
    // 399 numbers with their blanks take 798 characters, and the 400th brings the text to 799.
    // That is far below 2000, so the refusal of tokens_400 can come only from the number of
    // tokens.
    for (int i = 0; i < 399; ++i) tokens_399 += "1 ";
    tokens_400 = tokens_399 + "1";
    const EntryCase cases[] = {
        {"", "UNRECOGNIZED_FORMAT", "null", "{}", "Type a question, e.g. one of the documented examples.", "<absent>"},
        {" \t ", "UNRECOGNIZED_FORMAT", "null", "{}", "Type a question, e.g. one of the documented examples.", nullptr},
        {"what is", "UNRECOGNIZED_FORMAT", "null", "{}", kNoMatch, nullptr},
        {"bake a lemon cake", "UNRECOGNIZED_FORMAT", "null", "{}", kNoMatch, nullptr},
        {at_limit, "UNRECOGNIZED_FORMAT", "null", "{}", kNoMatch, nullptr},
        {over, "INVALID_INPUT", "null", "{}", "The question is longer than 2000 characters.", nullptr},
        {tokens_400, "INVALID_INPUT", "null", "{}", "The question is too long to read.", nullptr},
        {tokens_399, "UNRECOGNIZED_FORMAT", "null", "{}", kNoMatch, nullptr},
    };
    for (const EntryCase& c : cases) check(fixture_model(), c);
    // The failure record's keys, in order.
    const json::Value r = answer_question(fixture_model(), "");
    // The whole text is compared, so the order of the keys counts, and so does the lack of
    // "reading", "request" and "alternatives" in this record.
    EXPECT_EQ(json::write(r),
              R"({"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":{},"target":null,"message":"Type a question, e.g. one of the documented examples."})");
}

// Questions answered through a documented form, which the record shows as reading "form". The
// cases run through its possible ends: several capabilities, none, a documented refusal, and a
// solved request with fixed or slotted inputs.
TEST(AnswerQuestion, DocumentedForms) {
    const EntryCase cases[] = {
        {"Run the standard t test.", "AMBIGUOUS", "null", "{}",
         "This question matches documented questions of different capabilities, or reads its values differently: "
         "choose one.",
         "form"},
        {"Tell me everything.", "AMBIGUOUS", "null", "{}", nullptr, "form"},
        {"Calculate the arithmetic mean.", "NEEDS_INPUT", "null", "{}", kNotAnswered, "form"},
        // A solved form naming no capability of the model is not answered.
        {"Summon the ghost.", "UNRECOGNIZED_FORMAT", "null", "{}", kNotAnswered, "form"},
        {"Run the paired t test of the fixture.", "SOLVED", "paired_t", R"({"x":[1,2,3],"y":[4,5,6]})",
         "Paired t test.", "form"},
        {"Weigh the parcel of 5 kg.", "SOLVED", "weigh", R"({"m":"5 kg"})", "Parcel weight.", "form"},
        // The documented question itself wins over another form's slot.
        {"Weigh the parcel of -2 kg.", "INVALID_INPUT", "null", "{}", kNotAnswered, "form"},
    };
    for (const EntryCase& c : cases) check(fixture_model(), c);

    // Both t tests must be offered, in this order, each with its key and its display name.
    const json::Value amb = answer_question(fixture_model(), "Run the standard t test.");
    EXPECT_EQ(field(amb, "alternatives"),
              R"([{"capability":"paired_t","name":"Paired t test"},{"capability":"welch_t","name":"Two sample t test"}])");
    // An ambiguous record keeps its "alternatives" member even when there is nothing to list: it
    // is "[]" here and not absent.
    const json::Value none = answer_question(fixture_model(), "Tell me everything.");
    EXPECT_EQ(field(none, "alternatives"), "[]");
    // The documented form's reading names the asked output as its target.
    const json::Value paired = answer_question(fixture_model(), "Run the paired t test of the fixture.");
    // The target stands at the top of the record only. The request beside it keeps a null target,
    // as the next check pins.
    EXPECT_EQ(field(paired, "target"), "p_value");
    EXPECT_EQ(field(paired, "request"), R"({"key":"paired_t","inputs":{"x":[1,2,3],"y":[4,5,6]},"target":null})");

    // The engine's test model answers its own documented question.
    check(test_model(), {"A 3 kg object moves at 4 m/s. What is its kinetic energy?", "SOLVED", "kinetic_energy",
                         R"({"m":"3 kg","v":"4 m/s"})", "Kinetic energy.", "form"});
}

// These questions match no documented form, so the reading is "reader". A case is SOLVED only when
// every part of the question was accounted for; otherwise the likely capability is still named,
// with the inputs found so far and the reason in the message.
TEST(AnswerQuestion, GeneralReading) {
    const EntryCase cases[] = {
        {"What is the arithmetic mean of 3, 5, 9 and 11?", "SOLVED", "mean", R"({"x":[3,5,9,11]})",
         "Arithmetic mean.", "reader"},
        {"n = 10, p = 0.4, k = 3. What is the binomial probability?", "SOLVED", "binomial",
         R"({"n":10,"p":0.4,"k":3})", nullptr, "reader"},
        // Inputs in declaration order, whatever order the question gives them.
        {"p = 0.3, k = 2, n = 20. What is the binomial probability?", "SOLVED", "binomial",
         R"({"n":20,"p":0.3,"k":2})", nullptr, "reader"},
        {"What is the binomial probability?", "NEEDS_INPUT", "binomial", "{}",
         "This looks like Binomial probability, but the question could not be read completely (it needs: n, p, k). "
         "Check the inputs and solve it from the form.",
         "reader"},
        // Mean and the interval share their inputs; "the mean" is what people call the mean's own result, so
        // the interval is told apart, but this fixture's result is the 'arithmetic' one.
        {"What is the mean of 3, 5, 9 and 11?", "NEEDS_INPUT", "mean", R"({"x":[3,5,9,11]})",
         "This looks like Arithmetic mean, but the question could not be read completely (the result is the "
         "'arithmetic' one, which the question does not say). Check the inputs and solve it from the form.",
         "reader"},
        // A negation is never read past.
        {"What is the arithmetic mean of 3, 5, 9 and 11, not counting 5?", "NEEDS_INPUT", "mean", nullptr, nullptr,
         "reader"},
    };
    for (const EntryCase& c : cases) check(fixture_model(), c);
}

// A model's check of other subjects' words is asked only of a question read
// in part without written data, and turns it away when it says so.
TEST(AnswerQuestion, OtherSubjectCheckTurnsAwayOnlyQuestionsReadInPart) {
    // The hook is set on a Model of the test's own. The fixture model stays without one, which the
    // last check of this test depends on.
    Model model = fixture_model();
    std::vector<std::string> asked;
    // The hook keeps a copy of each question it is given and says yes to all of them. A question
    // that still gets NEEDS_INPUT or SOLVED was therefore never put to it, since its yes would
    // have turned the question away.
    model.other_subject = [&](std::string_view q) {
        asked.emplace_back(q);
        return true;
    };
    const EntryCase cases[] = {
        {"What is the binomial probability?", "OUT_OF_SCOPE", "null", nullptr, nullptr, nullptr},
        {"What is the mean of 3, 5, 9 and 11?", "NEEDS_INPUT", "mean", R"({"x":[3,5,9,11]})", nullptr, "reader"},
        {"What is the arithmetic mean of 3, 5, 9 and 11?", "SOLVED", "mean", R"({"x":[3,5,9,11]})", nullptr, "reader"},
    };
    for (const EntryCase& c : cases) check(model, c);
    // Equality with a one-element list proves two things: the hook was called once over the three
    // cases, and it was given the question's text unchanged.
    EXPECT_EQ(asked, std::vector<std::string>{"What is the binomial probability?"});
    // Without the check, the same question opens its capability.
    check(fixture_model(), {"What is the binomial probability?", "NEEDS_INPUT", "binomial", "{}", nullptr, "reader"});
}

// The question holds two negations, 'not' and then 'never'. Only the first may appear in the
// message.
TEST(AnswerQuestion, NegationNamesOnlyTheFirstWord) {
    const json::Value r =
        answer_question(fixture_model(), "What is the arithmetic mean of 3, 5, 9 and 11, not never counting 5?");
    const std::string m(field(r, "message"));
    EXPECT_NE(m.find("the word 'not' changes the meaning in a way this reader does not read"), std::string::npos) << m;
    EXPECT_EQ(m.find("'never'"), std::string::npos) << m;
}

// The trace is switched by an environment variable that belongs to the whole process, so every
// pass sets or removes it before asking.
TEST(AnswerQuestion, TraceOnlyWithExactlyOne) {
    const char* q = "What is the arithmetic mean of 3, 5, 9 and 11?";
    struct Case { const char* value; bool traced; };
    // "1 " with a trailing blank must not switch the trace on: the value is compared whole, not
    // parsed as a number. A null value stands for the variable being unset.
    for (const Case& c : {Case{"1", true}, Case{"2", false}, Case{"1 ", false}, Case{nullptr, false}}) {
        if (c.value) setenv("QV_ASK_DEBUG", c.value, 1);
        else unsetenv("QV_ASK_DEBUG");
        // The capture has to start before the question is asked and is ended by GetCapturedStderr,
        // one pair for each pass. The record itself is dropped, as only the trace matters here.
        testing::internal::CaptureStderr();
        (void)answer_question(fixture_model(), q);
        const std::string err = testing::internal::GetCapturedStderr();
        // Without the trace nothing at all may reach stderr, so the text must be empty and not
        // just free of reading lines.
        if (!c.traced) {
            EXPECT_EQ(err, "") << (c.value ? c.value : "unset");
            continue;
        }
        // One line per reading (mean and the interval), each followed by
        // its inputs, indented, with the rule that placed them.
        std::size_t readings = 0;
        // Here at moves from one line start to the next. Input lines are indented by four blanks,
        // so a line that starts with anything else is a reading.
        for (std::size_t at = 0; at < err.size(); at = err.find('\n', at) + 1)
            if (err[at] != ' ') ++readings;
        EXPECT_EQ(readings, 2u) << err;
        EXPECT_NE(err.find("\n    x = [3.0,5.0,9.0,11.0]  by place_found_lists\n"), std::string::npos) << err;
        // The key column and the word "score" with its blanks fill the first 47 characters, and
        // the next 7 are the score. They are copied from the trace into the expected line, so this
        // checks the layout and every other field without fixing the score's digits.
        EXPECT_EQ(err.substr(0, err.find('\n')),
                  "mean                                     score " + err.substr(47, 7) +
                      " complete true needs [] unread 0 doubt [] target Some(\"mean\")");
        // The interval has all its inputs and nothing unread, yet is not complete: a doubt alone
        // is enough. That is what leaves the mean as the only complete reading of this question.
        EXPECT_NE(err.find("ci_mean                                  score "), std::string::npos) << err;
        EXPECT_NE(err.find("complete false needs [] unread 0 doubt [\"the question does not name a result this "
                           "capability gives\""),
                  std::string::npos)
            << err;
    }
    unsetenv("QV_ASK_DEBUG");
}

// ---- Readings of one capability ----

Reading read(std::string_view key, std::string_view question) {
    // Reads the question for one given capability, without forms, ranking or an answer. The key
    // must name a procedure of the fixture, since the result of find_procedure is dereferenced
    // unchecked; the index and the tokens are held in locals so that they outlast the call.
    const Model& m = fixture_model();
    const auto index = index_for_model(m);
    const auto tokens = tokenize_question(question);
    return read_question(m, *index, *find_procedure(m.pack, key), tokens);
}

// Writes the inputs in the order the reading holds them, so the expected texts pin that order too.
// It also keeps 12 apart from 12.0: "12 trials" gives the integer 12, while "n = 25" gives 25.0.
std::string inputs_text(const Reading& r) {
    json::Value o = json::Value::object();
    for (const NamedInput& in : r.inputs) o.set(in.symbol, input_value_to_json(in.value));
    return json::write(o);
}

// Matches the whole text of a doubt, not a part of it.
bool has_doubt(const Reading& r, std::string_view d) {
    return std::find(r.doubts.begin(), r.doubts.end(), d) != r.doubts.end();
}

// A null doubt means that doubts are not checked for this case, not that the reading has none.
struct ReadCase {
    const char* key;
    const char* question;
    const char* inputs;
    std::size_t unread;
    const char* doubt;  // one doubt the reading must hold, or null
};

// Shows where each kind of written value ends up: in an input, among the unread ones, or behind a
// doubt. The inputs and the unread count are compared exactly, so a value that is silently dropped
// or placed twice makes a case fail.
TEST(ReadQuestion, PlacesValues) {
    // The unread count follows how values are written. In "n = 4 and [1, 2, 3]" the bracketed list
    // is one value and counts 1; in "values 1, 2 and 3, respectively" the numbers stand alone and
    // count 3. A value can also be left out with a count of 0 when a doubt reports it, as with
    // "greater or less".
    const ReadCase cases[] = {
        // Symbol assignments.
        {"binomial", "n = 25, p = 0.3", R"({"n":25.0,"p":0.3})", 0, nullptr},
        {"binomial", "N = 30", R"({"n":30.0})", 0, nullptr},
        {"binomial", "p: 5 %", R"({"p":0.05})", 0, nullptr},
        {"binomial", "n = 10 and n = 12", R"({"n":12.0})", 0, "n is given twice"},
        {"binomial", "p = 0.5 and alternative = 4", R"({"p":0.5})", 1, nullptr},
        {"binomial", "p = 3 kg", R"({})", 1, "p is a pure number, but a unit is written after it"},
        {"paired_t", "alternative = greater", R"({"alternative":"greater"})", 0, nullptr},
        {"paired_t", "alternative = greater than zero", R"({"alternative":"greater"})", 0,
         "alternative is written as an expression this reader does not read"},
        {"paired_t", "alternative = greater, x = [1, 2, 3]", R"({"x":[1,2,3],"alternative":"greater"})", 0, nullptr},
        {"weigh", "m = 3", R"({})", 1, "m needs a unit of its kind"},
        {"weigh", "m = 3 kg", R"({"m":"3 kg"})", 0, nullptr},
        {"weigh", "the parcel mass is 2.5 kg", R"({"m":"2.5 kg"})", 0, nullptr},
        // Lists.
        {"mean", "The weights are 12, 15, 11, 14.", R"({"x":[12.0,15.0,11.0,14.0]})", 0, nullptr},
        {"mean", "the values 12, 15 and 11", R"({"x":[12.0,15.0,11.0]})", 0, nullptr},
        // Two values are a list where the words ask of them; a range is not.
        {"mean", "values 12 and 15", R"({"x":[12.0,15.0]})", 0, nullptr},
        {"mean", "between 12 and 15", R"({})", 2, nullptr},
        {"mean", "values 1, 2 and 3, respectively", R"({})", 3, nullptr},
        {"binomial", "n = 4 and [1, 2, 3]", R"({"n":4.0})", 1, nullptr},
        {"mean", "(1,2), (3,4)", R"({"x":[1,2]})", 1, "points written as pairs are read only by a documented form"},
        {"paired_t", "first measurements 1, 2, 3; second measurements 4, 5, 6",
         R"({"x":[1.0,2.0,3.0],"y":[4.0,5.0,6.0]})", 0, nullptr},
        {"paired_t", "second measurements 4, 5, 6; first measurements 1, 2, 3",
         R"({"x":[1.0,2.0,3.0],"y":[4.0,5.0,6.0]})", 0, nullptr},
        {"paired_t", "men: 1, 2, 3; women: 4, 5, 6", R"({"x":[1.0,2.0,3.0],"y":[4.0,5.0,6.0]})", 0, nullptr},
        {"matrix_trace", "the diagonal 1, 2, 3", R"({"d":[1.0,2.0,3.0]})", 0, nullptr},
        {"matrix_trace", "[[1, 2], [3, 4]] and [1, 2]", R"({"a":[[1,2],[3,4]],"d":[1,2]})", 0, nullptr},
        // Numbers separated by blanks only, and tables written row by row.
        {"mean", "mean of 3 9 4 1", R"({"x":[3.0,9.0,4.0,1.0]})", 0, nullptr},
        {"mean", "mean of 3, 9 4", R"({})", 3, nullptr},
        {"matrix_trace", "[1, 2; 3, 4] and [5, 6]", R"({"a":[[1.0,2.0],[3.0,4.0]],"d":[5,6]})", 0, nullptr},
        {"matrix_trace", "[1 2\n 3 4] and [5, 6]", R"({"a":[[1.0,2.0],[3.0,4.0]],"d":[5,6]})", 0, nullptr},
        {"matrix_trace", "[1, 2; 3] and [5, 6]", R"({"d":[5,6]})", 0, "a list that is not a list of numbers"},
        // Free numbers.
        {"binomial", "12 trials with success probability 0.25", R"({"n":12,"p":0.25})", 0, nullptr},
        {"binomial", "7.5 trials", R"({})", 1, nullptr},
        {"binomial", "7.0 trials", R"({"n":7})", 0, nullptr},
        {"binomial", "a success probability of 30 %", R"({"p":0.3})", 0, nullptr},
        // The exponent is no value; the base has no words and is not the only input left.
        {"binomial", "2^10 trials", R"({})", 1, nullptr},
        {"lone", "double 21 please", R"({"v":21.0})", 0, nullptr},
        {"lone", "The mean is 5 and the weight is 7.", R"({})", 2, nullptr},
        {"z_proportion", "12 successes out of 40 trials", R"({"successes":12,"trials":40})", 0, nullptr},
        // Beyond the integer range a number stays a float, for coercion to refuse.
        {"z_proportion", "1e30 successes out of 40 trials", R"({"successes":1e+30,"trials":40})", 0, nullptr},
        // Choices.
        {"paired_t", "use a two-sided test", R"({"alternative":"two-sided"})", 0, nullptr},
        {"paired_t", "greater or less", R"({})", 0, "several values of alternative are written"},
    };
    for (const ReadCase& c : cases) {
        const Reading r = read(c.key, c.question);
        EXPECT_EQ(inputs_text(r), c.inputs) << c.key << ": " << c.question;
        EXPECT_EQ(r.unread, c.unread) << c.key << ": " << c.question;
        if (c.doubt) {
            EXPECT_TRUE(has_doubt(r, c.doubt)) << c.key << ": " << c.question << " lacks " << c.doubt;
        }
        // read_question leaves score at 0. What the words earn is kept in own_score, which the
        // OwnScore test checks.
        EXPECT_EQ(r.score, 0.0f);
    }
}

// Covers what keeps a reading from being complete: inputs still needed, and doubts about what is
// asked.
TEST(ReadQuestion, NeedsAndDoubts) {
    struct Case {
        const char* key;
        const char* question;
        std::vector<std::string> needs;
        const char* doubt;
        bool present;
    };
    // Many cases come in pairs that differ in a word or two and name the same doubt, once present
    // and once not. For example, "the t test" of two lists raises the doubt about 'paired', and
    // "the paired t test" of the same lists does not.
    const Case cases[] = {
        {"binomial", "What is the binomial probability?", {"n", "p", "k"}, nullptr, true},
        {"z_proportion", "z statistic for 12 successes in 40 trials with continuity correction", {},
         "the question mentions 'continuity' of the optional input cc, which is not read", true},
        {"ci_mean", "What is the confidence interval of [1, 2, 3]?", {},
         "the result is the 'lower' one, which the question does not say", true},
        {"ci_mean", "What is the lower confidence limit of [1, 2, 3]?", {},
         "the result is the 'lower' one, which the question does not say", false},
        {"mean", "What is the ANOVA of [1, 2, 3]?", {}, "the question asks about 'anova', which this capability does not mention", true},
        // An acronym outside the asked clause counts only when the model knows it.
        {"mean", "Given the ANOVA, what is the arithmetic mean of [1, 2, 3]?", {}, "the question asks about 'anova', which this capability does not mention", false},
        {"mean", "What is x / y for [1, 2, 3]?", {}, "the question asks about '/', which this capability does not mention", true},
        {"mean", "With x / y, what is the arithmetic mean of [1, 2, 3]?", {}, "the question asks about '/', which this capability does not mention", false},
        {"mean", "What is the ratio of the means of [1, 2, 3]?", {}, "the question asks about 'ratio', which this capability does not mention", true},
        {"paired_t", "What is the t test of [1, 2, 3] and [3, 4, 5]?", {}, "the question does not say 'paired', which tells this capability from Two sample t test", true},
        {"paired_t", "What is the paired t test of [1, 2, 3] and [3, 4, 5]?", {}, "the question does not say 'paired', which tells this capability from Two sample t test", false},
        {"binomial", "What is the success probability?", {"n", "p", "k"}, "the asked quantity is the input p", true},
        // "number" names no quantity of its own: no target, so no asked input.
        {"binomial", "What is the number of trials?", {"n", "p", "k"}, "the question does not name a result this capability gives", true},
        {"binomial", "Find p.", {"n", "p", "k"}, "the asked quantity is written as the symbol 'p'", true},
        {"mean", "Is the mean above 5?", {"x"}, "the question does not say which quantity it asks for", true},
        // A word of another capability's name is a doubt; a word of no capability's name is the
        // user's own thing, measured.
        {"mean", "What is the arithmetic mean of the proportions?", {"x"}, "the question asks about a result of 'proportion', which this capability does not name", true},
        {"mean", "What is the arithmetic mean of the kittens?", {"x"}, "the question asks about a result of 'kitten', which this capability does not name", false},
        // After the quantity's own name, a word no capability uses is what was measured.
        {"mean", "What is the arithmetic mean zebra of [1, 2]?", {}, "the asked 'zebra' is not a word of this capability", false},
        {"mean", "What is the arithmetic zebra of [1, 2]?", {}, "the asked 'zebra' is not a word of this capability", true},
        {"lone", "What is it?", {"v"}, "the question does not name a result this capability gives", true},
    };
    for (const Case& c : cases) {
        const Reading r = read(c.key, c.question);
        // Compared as a list, so the order counts as well: n, p, k for the binomial, and an empty
        // list when every required input was found.
        EXPECT_EQ(r.needs, c.needs) << c.question;
        if (c.doubt) {
            // With present false only this exact text must be missing; the reading may hold other
            // doubts. When the wording of a doubt changes, change it in both cases of a pair,
            // since the old text would be missing whatever the reader does.
            EXPECT_EQ(has_doubt(r, c.doubt), c.present) << c.key << ": " << c.question << " / " << c.doubt;
        }
    }
}

// own_score is filled by reading a single capability, before any comparison with others. A
// question that says nothing about the capability gets 0.
TEST(ReadQuestion, OwnScore) {
    EXPECT_FLOAT_EQ(read("binomial", "What is the binomial probability?").own_score, 3.5f);
    EXPECT_FLOAT_EQ(read("ci_mean", "What is the upper confidence limit?").own_score, 3.0f);
    EXPECT_FLOAT_EQ(read("lone", "What is it?").own_score, 0.0f);
}

// ---- Readings, ranking and answer records ----

Reading reading(std::string key, float score, std::optional<std::string> target = std::nullopt) {
    // Sets only what ranking looks at. Inputs, needs, doubts and the unread count keep their
    // defaults, and a test adds the ones it wants to see in a record.
    Reading r;
    r.key = std::move(key);
    r.score = score;
    r.target = std::move(target);
    return r;
}

TEST(Readings, SortAndClose) {
    std::vector<Reading> rs{reading("c", 3.0f), reading("b", 5.0f), reading("a", 5.0f)};
    // The higher score comes first, and equal scores are ordered by key: a and b both have 5, so a
    // leads, and c with 3 is last although it was first in the list.
    sort_readings(rs);
    EXPECT_EQ(rs[0].key + rs[1].key + rs[2].key, "abc");

    std::vector<Reading> many;
    // Keys a to u with the scores 0, 1, 2 in turn, so each score is shared by seven readings and
    // most of the order rests on the keys.
    for (int i = 0; i < 21; ++i) many.push_back(reading(std::string(1, static_cast<char>('a' + i)), static_cast<float>(i % 3)));
    sort_readings(many);
    for (std::size_t i = 1; i < many.size(); ++i) {
        // The keys are all different, so any two neighbours have one right order. Checking each
        // neighbouring pair is enough to prove the whole list sorted.
        EXPECT_TRUE(many[i - 1].score > many[i].score ||
                    (many[i - 1].score == many[i].score && many[i - 1].key < many[i].key));
    }

    const Model& m = fixture_model();
    // Without a shared target a reading is close when 1.2 times its score reaches the best one:
    // 8.4 gives 10.08 and counts, 8.0 gives 9.6 and does not.
    EXPECT_EQ(close_readings(m, reading("mean", 10.0f), {reading("binomial", 8.4f)}).size(), 1u);
    EXPECT_EQ(close_readings(m, reading("mean", 10.0f), {reading("binomial", 8.0f)}).size(), 0u);
    // The same 8.0 that was too far behind above counts here, because both readings ask for the
    // target "t". The wider margin has its own end: 4.0 against 10.0 is out again.
    EXPECT_EQ(close_readings(m, reading("x", 10.0f, "t"), {reading("y", 8.0f, "t")}).size(), 1u);
    EXPECT_EQ(close_readings(m, reading("x", 10.0f, "t"), {reading("y", 4.0f, "t")}).size(), 0u);
    // The same head words of the asked outputs' meanings.
    EXPECT_EQ(close_readings(m, reading("paired_t", 10.0f, "t"), {reading("welch_t", 5.0f, "t")}).size(), 1u);
    // Half the score was enough for the two t tests above, but not for this pair, whose targets
    // differ.
    EXPECT_EQ(close_readings(m, reading("ci_mean", 10.0f, "upper"), {reading("paired_t", 5.0f, "t")}).size(), 0u);
}

TEST(Readings, WordsOfTheQuestion) {
    const auto t = tokenize_question("means mean MEAN counter-clockwise isn't");
    // Every word is kept, repeats included. Words are put in lower case, split at the hyphen and
    // stripped of the apostrophe.
    EXPECT_EQ(question_words(t), (std::vector<std::string>{"means", "mean", "mean", "counter", "clockwise", "isnt"}));
    const auto words = distinct_content_words(fixture_model().pack, t);
    // "means", "mean" and "MEAN" fall together into one entry, so six words become three. Unlike
    // in question_words, the hyphenated word leads its entry unsplit. This is an ASSERT because
    // the lines below index the entries.
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0][0].term, "mean");
    EXPECT_EQ(words[1][0].term, "counter-clockwise");
    EXPECT_EQ(words[2][0].term, "isnt");
    EXPECT_FLOAT_EQ(words[0][0].weight, 1.0f);

    std::string long_text;
    // The two last letters come from i % 26 and i / 26, so all 70 words differ: 0 gives "wordaa",
    // 26 gives "wordab", 69 gives "wordrc". The 60 expected below is thus a cap on the count and
    // not the effect of merging repeats.
    for (int i = 0; i < 70; ++i) long_text += "word" + std::string(1, static_cast<char>('a' + i % 26)) + std::string(1, static_cast<char>('a' + i / 26)) + " ";
    EXPECT_EQ(distinct_content_words(fixture_model().pack, tokenize_question(long_text)).size(), 60u);
}

TEST(Readings, CapabilityKindAndAlternatives) {
    const Model& m = fixture_model();
    EXPECT_EQ(capability_kind(m, "mean"), (std::pair<std::string, std::string>{"Arithmetic mean", "procedure"}));
    // An unknown key gives two empty strings, not an error; callers can build a record or a list
    // entry from it.
    EXPECT_EQ(capability_kind(m, "nothing"), (std::pair<std::string, std::string>{"", ""}));
    EXPECT_EQ(json::write(alternatives_list(m, {})), "[]");
    // The list keeps the order of the keys it is given, and a key the model does not know stays in
    // it with an empty name.
    EXPECT_EQ(json::write(alternatives_list(m, {"weigh", "ghost"})),
              R"([{"capability":"weigh","name":"Parcel weight"},{"capability":"ghost","name":""}])");
}

// Builds records straight from hand-made readings, so each reason for an incomplete or refused
// answer can be tested without finding a question that causes it.
TEST(AnswerRecord, IncompleteAndSolvedRecords) {
    const Model& m = fixture_model();
    Reading r = reading("binomial", 0.0f, "prob");
    r.needs = {"n", "k"};
    r.unread = 1;
    // The same symbol is given twice on purpose. The later value, 0.25, must replace 0.5 both in
    // "inputs" and in the request, with no second "p" member.
    r.inputs.push_back({"p", InputValue::real(0.5)});
    r.inputs.push_back({"p", InputValue::real(0.25)});
    EXPECT_EQ(json::write(answer_record(m, r, "reader", json::Value::array())),
              R"({"capability":"binomial","name":"Binomial probability","kind":"procedure","inputs":{"p":0.25},)"
              R"("target":"prob","request":{"key":"binomial","inputs":{"p":0.25},"target":null},"reading":"reader",)"
              R"("outcome":"NEEDS_INPUT","needs":["n","k"],"message":"This looks like Binomial probability, but the )"
              R"(question could not be read completely (it needs: n, k; 1 stated value(s) could not be placed). Check )"
              R"(the inputs and solve it from the form."})");

    // Nothing is needed or unread here, so the one doubt alone makes the record NEEDS_INPUT.
    // "needs" is still written, as an empty list.
    Reading d = reading("lone", 0.0f);
    d.doubts = {"a doubt"};
    const json::Value dr = answer_record(m, d, "form", alternatives_list(m, {"mean"}));
    EXPECT_EQ(field(dr, "needs"), "[]");
    EXPECT_EQ(field(dr, "alternatives"), R"([{"capability":"mean","name":"Arithmetic mean"}])");
    EXPECT_EQ(field(dr, "message"),
              "This looks like Lone value doubling, but the question could not be read completely (a doubt). Check the "
              "inputs and solve it from the form.");

    // A reading without needs, doubts or unread values is solved on the spot. The empty
    // alternatives array passed in leaves no "alternatives" member in the record, unlike the
    // ambiguous form, which writes "[]".
    Reading s = reading("lone", 0.0f, "twice");
    s.inputs.push_back({"v", InputValue::real(4.0)});
    const json::Value sr = answer_record(m, s, "reader", json::Value::array());
    EXPECT_EQ(field(sr, "outcome"), "SOLVED");
    EXPECT_EQ(field(sr, "message"), "Lone value doubling.");
    EXPECT_EQ(field(sr, "alternatives"), "<absent>");
    const json::Value* a = sr.find("answer");
    // Stops the test before the pointer and the member positions are used. The positions matter
    // because the answer's keys have a fixed order, from "outcome" first to "unit" fourth.
    ASSERT_TRUE(a && a->is_object());
    ASSERT_GE(a->members().size(), 4u);
    EXPECT_EQ(a->members()[0].key, "outcome");
    EXPECT_EQ(a->members()[3].key, "unit");

    // The engine's refusal passes through with its answer.
    Reading bad = reading("z_proportion", 0.0f);
    // 1e30 is a whole number but does not fit a 64-bit integer, so the engine refuses it as a
    // count.
    bad.inputs.push_back({"successes", InputValue::real(1e30)});
    bad.inputs.push_back({"trials", InputValue::integer(40)});
    const json::Value br = answer_record(m, bad, "reader", json::Value::array());
    EXPECT_EQ(field(br, "outcome"), "INVALID_INPUT");
    EXPECT_NE(br.find("answer"), nullptr);
    // 9223372036854775807 is the largest signed 64-bit integer. Finding it in the message would
    // mean that 1e30 had been clamped to it and that the user was shown a number nobody wrote.
    EXPECT_EQ(field(br, "message").find("9223372036854775807"), std::string::npos) << field(br, "message");

    // A key that is no capability still gives a record.
    const json::Value gr = answer_record(m, reading("ghost", 0.0f), "reader", json::Value::array());
    // The unknown key passes through as empty name and kind; the record only has to be something
    // other than SOLVED.
    EXPECT_EQ(field(gr, "name"), "");
    EXPECT_EQ(field(gr, "kind"), "");
    EXPECT_NE(field(gr, "outcome"), "SOLVED");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Like reading, but with inputs and needs, which decide what choose_reading may do: a non-empty
// needs makes the reading incomplete, and inputs are required where the reading is to be solved.
Reading ranked(std::string key, float score, std::vector<NamedInput> inputs, std::vector<std::string> needs = {}) {
    Reading r;
    r.key = std::move(key);
    r.score = score;
    r.inputs = std::move(inputs);
    r.needs = std::move(needs);
    return r;
}

// Each list is written with the best score first, the order sort_readings produces. The scores sit
// right at the edges of the two factors, 1.5 and 1.2, so a small change of either shows up here.
TEST(ChooseReading, BestCompleteTopIncompleteAndCloseReadings) {
    const Model& m = ask_test::fixture_model();
    // Real inputs are needed because a chosen complete reading is actually solved, not just named.
    const std::vector<NamedInput> v{{"v", InputValue::real(4.0)}};
    const std::vector<NamedInput> z{{"successes", InputValue::integer(3)}, {"trials", InputValue::integer(9)}};

    // An incomplete top reading 1.5 times ahead of the complete one: choose.
    json::Value r = choose_reading(m, {ranked("binomial", 6.0f, {}, {"n", "p", "k"}), ranked("lone", 4.0f, v)});
    // 6.0 / 4.0 is exactly 1.5, so the limit itself already counts as ahead. The incomplete
    // reading gives the record its capability and needs, the complete one becomes the alternative,
    // and nothing is solved.
    EXPECT_EQ(field(r, "outcome"), "AMBIGUOUS");
    EXPECT_EQ(field(r, "capability"), "binomial");
    EXPECT_EQ(field(r, "message"), "This could be Binomial probability or Lone value doubling: choose one.");
    EXPECT_EQ(field(r, "needs"), R"(["n","p","k"])");
    EXPECT_EQ(field(r, "alternatives"), R"([{"capability":"lone","name":"Lone value doubling"}])");
    EXPECT_EQ(field(r, "answer"), "<absent>");

    // Less than 1.5 times ahead: the complete reading is answered.
    r = choose_reading(m, {ranked("binomial", 5.9f, {}, {"n"}), ranked("lone", 4.0f, v)});
    // 5.9 / 4.0 is 1.475, just short of the limit, so the better score of the incomplete reading
    // no longer stands in the way.
    EXPECT_EQ(field(r, "outcome"), "SOLVED");
    EXPECT_EQ(field(r, "capability"), "lone");

    // Two complete readings within a factor 1.2.
    r = choose_reading(m, {ranked("lone", 10.0f, v), ranked("z_proportion", 8.4f, z)});
    // 8.4 times 1.2 is 10.08, which reaches 10.0. Both readings could be solved, yet neither is:
    // the user has to choose.
    EXPECT_EQ(field(r, "outcome"), "AMBIGUOUS");
    EXPECT_EQ(field(r, "capability"), "lone");
    // This message lists the keys, where the one for an incomplete top reading uses the display
    // names.
    EXPECT_EQ(field(r, "message"), "This question can be read by several capabilities (lone, z_proportion): choose one.");
    EXPECT_EQ(field(r, "alternatives"), R"([{"capability":"z_proportion","name":"Proportion z test"}])");
    EXPECT_EQ(field(r, "answer"), "<absent>");

    r = choose_reading(m, {ranked("lone", 10.0f, v), ranked("z_proportion", 8.0f, z)});
    // 8.0 times 1.2 is only 9.6, so the second reading is too far behind to matter. It is dropped
    // without a trace in the record.
    EXPECT_EQ(field(r, "outcome"), "SOLVED");
    EXPECT_EQ(field(r, "capability"), "lone");
    EXPECT_EQ(field(r, "alternatives"), "<absent>");

    // No complete reading: the top one with its needs, the others as alternatives.
    r = choose_reading(m, {ranked("binomial", 3.0f, {}, {"n"}), ranked("mean", 2.0f, {}, {"x"})});
    // With nothing to solve, even a lead of 1.5 times (3.0 against 2.0) does not make the record
    // AMBIGUOUS.
    EXPECT_EQ(field(r, "outcome"), "NEEDS_INPUT");
    EXPECT_EQ(field(r, "alternatives"), R"([{"capability":"mean","name":"Arithmetic mean"}])");
}

}  // namespace
}  // namespace qv
