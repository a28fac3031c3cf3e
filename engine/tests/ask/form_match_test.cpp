// Request-word stripping, symbol-like words and matching questions to forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/form_match.h"
#include "ask/values.h"
#include "json/json.h"

namespace qv {
namespace {

// Checks how a question is cut down to its telling words and how it is then matched against a
// documented example question. For the matching tests, form_of turns the example into a form, slot
// ties an input to one of its tokens, and read matches a second question and flattens the outcome
// into one string to compare. Example and question both pass through stripped, so token positions
// count from the first word left after the request words.
std::vector<QuestionToken> stripped(std::string_view text) {
    auto all = tokenize_question(text);
    auto r = strip_request_words(all);
    return {all.begin() + static_cast<std::ptrdiff_t>(r.start), all.begin() + static_cast<std::ptrdiff_t>(r.end)};
}

// A bracketed list is a single token and keeps its inner blanks, so "mean of [1, 2]" is three
// tokens joined by two blanks.
std::string joined(const std::vector<QuestionToken>& t) {
    std::string out;
    for (const auto& x : t) out += (out.empty() ? "" : " ") + x.text;
    return out;
}

// Tokens are set before unit_marks because the marks need one entry per token. All start as false;
// a test that wants a unit compared exactly sets its mark afterwards.
DocumentedForm form_of(std::string_view question, std::vector<StatedInput> inputs, std::string outcome = "SOLVED") {
    DocumentedForm f;
    f.tokens = stripped(question);
    f.unit_marks.assign(f.tokens.size(), false);
    f.outcome = std::move(outcome);
    f.key = "cap";
    f.stated_inputs = std::move(inputs);
    return f;
}

// The position is a zero-based index into the stripped example: in "k = 3 successes" the 3 is at
// 2.
StatedInput slot(std::string name, std::size_t position, SlotReading r) {
    return StatedInput{std::move(name), FormSlot{position, std::move(r)}};
}

// The inputs read as "name=json;name=json", or "none".
std::string read(const DocumentedForm& f, std::string_view question) {
    auto q = stripped(question);
    auto r = match_form(f, q);
    // No match gives "none", which stays distinct from the empty string of a match without inputs.
    if (!r) return "none";
    std::string out;
    for (const NamedInput& in : *r) {
        if (!out.empty()) out += ";";
        out += in.symbol + "=" + json::write(input_value_to_json(in.value));
        // The suffix shows the stored type: an integer 7 reads "7i", a floating-point 7 reads
        // "7.0".
        if (in.value.is_int()) out += "i";
    }
    return out;
}

TEST(StripRequestWords, Table) {
    const std::pair<const char*, const char*> cases[] = {
        {"Please tell me the mean?", "mean"},
        {"What is the p-value", "p-value"},
        {"what is the mean", "mean"},
        {"the", "the"},
        {"Compute?", ""},
        {"Could you please find the mean?!.", "mean"},
        {"what's the median", "median"},
        {"Work out me the the mode", "mode"},
        {"mean of [1, 2].", "mean of [1, 2]"},
        {"what are", "what are"},  // a phrase must leave a token after it
        {"", ""},
        {"?", ""},
        {"can mean", "can mean"},  // "can" is a phrase only with "you"
    };
    for (auto [in, out] : cases) EXPECT_EQ(joined(stripped(in)), out) << in;
}

// A capital after the first letter makes a word symbol-like (pH, McNemar), a leading one alone
// does not (Mean). Length does not decide either: df counts, of does not.
TEST(IsSymbolLike, Table) {
    const std::pair<const char*, bool> cases[] = {
        {"n", true}, {"df", true}, {"SD", true}, {"pH", true}, {"McNemar", true}, {"mean", false},
        {"Find", false}, {"the", false}, {"of", false}, {"Mean", false}, {"x\u00b2", true},
        {"\u00e9t\u00c9", true},
    };
    for (auto [w, like] : cases) {
        auto t = tokenize_question(w);
        // Guards the t[0] below and shows that the word was not split.
        ASSERT_EQ(t.size(), 1u) << w;
        EXPECT_EQ(is_symbol_like(t[0]), like) << w;
    }
    auto num = tokenize_question("5");
    EXPECT_FALSE(is_symbol_like(num[0]));
}

// U+3000 is the ideographic space, which a check for ASCII blanks alone would leave in.
TEST(RemoveWhiteSpace, Table) {
    EXPECT_EQ(remove_white_space(" [1,\t2 ,\u3000 3]\n"), "[1,2,3]");
    EXPECT_EQ(remove_white_space(""), "");
}

// The depth is not the deepest nesting: [1, [2, [3]]] gives 1 because it starts with a plain
// number. An empty array still counts as a level.
TEST(ArrayDepth, Table) {
    auto depth = [](const char* t) { return array_depth(json::parse(t).value()); };
    EXPECT_EQ(depth("1"), 0u);
    EXPECT_EQ(depth("[]"), 1u);
    EXPECT_EQ(depth("[[1, 2], [3]]"), 2u);
    EXPECT_EQ(depth("[1, [2, [3]]]"), 1u);
    EXPECT_EQ(depth("[[[]]]"), 3u);
}

TEST(MatchForm, WholeList) {
    // The example's own numbers and length do not bind the slot, so a list of two matches an
    // example of three. Nested lists and non-numeric elements are refused.
    const auto f = form_of("mean of [1, 2, 3]", {slot("x", 2, SlotReading::as_list())});
    EXPECT_EQ(read(f, "mean of [4, 5]"), "x=[4,5]");
    EXPECT_EQ(read(f, "mean of (4,5)"), "x=[4,5]");
    EXPECT_EQ(read(f, "What is the Mean of [4, 5]?"), "x=[4,5]");
    EXPECT_EQ(read(f, "mean of [[4, 5]]"), "none");
    EXPECT_EQ(read(f, "mean of [4, 5] please"), "none");
    EXPECT_EQ(read(f, "mean of 4"), "none");
    EXPECT_EQ(read(f, "mean of [a, b]"), "none");
    EXPECT_EQ(read(f, "median of [4, 5]"), "none");
}

TEST(MatchForm, Numbers) {
    // Ordinary words match in either case, but k is symbol-like and must match exactly, so K fails
    // while Successes passes. 1e999 is beyond the range of a double.
    const auto f = form_of("k = 3 successes", {slot("k", 2, SlotReading::as_number(false))});
    EXPECT_EQ(read(f, "k = 7 successes"), "k=7.0");
    EXPECT_EQ(read(f, "K = 7 successes"), "none");
    EXPECT_EQ(read(f, "k = x successes"), "none");
    EXPECT_EQ(read(f, "k = 1e999 successes"), "none");
    EXPECT_EQ(read(f, "k = 7 Successes"), "k=7.0");

    // With true the value must be whole and of limited size: -9e15 passes, 1e16 does not. Above
    // 2^53, about 9.007e15, doubles no longer hold every whole number.
    const auto fi = form_of("k = 3 successes", {slot("k", 2, SlotReading::as_number(true))});
    EXPECT_EQ(read(fi, "k = 7 successes"), "k=7i");
    EXPECT_EQ(read(fi, "k = 2.5 successes"), "none");
    EXPECT_EQ(read(fi, "k = 1e16 successes"), "none");
    EXPECT_EQ(read(fi, "k = -9e15 successes"), "k=-9000000000000000i");

    const auto fp = form_of("rate 25 %", {slot("p", 1, SlotReading::as_percent())});
    EXPECT_EQ(read(fp, "rate 25 %"), "p=0.25");
    EXPECT_EQ(read(fp, "rate 40 %"), "p=0.4");

    // The slot's unit sets the scale, not the word in the question: 2 read as grams is 0.002 in
    // SI, although the text says kg. An unknown unit gives no match.
    const auto fs = form_of("mass 5 kg", {slot("m", 1, SlotReading::as_si_number("g"))});
    EXPECT_EQ(read(fs, "mass 2 kg"), "m=0.002");
    const auto fbad = form_of("mass 5 kg", {slot("m", 1, SlotReading::as_si_number("nonsense"))});
    EXPECT_EQ(read(fbad, "mass 2 kg"), "none");
}

TEST(MatchForm, NumberText) {
    // The flag true flips the sign and the unit is appended after a blank, so +5 becomes "-5 kg".
    auto f = form_of("mass 5 kg", {slot("m", 1, SlotReading::as_number_text("kg", true))});
    f.unit_marks[2] = true;
    EXPECT_EQ(read(f, "mass +5 kg"), "m=\"-5 kg\"");
    EXPECT_EQ(read(f, "mass -5 kg"), "m=\"5 kg\"");
    EXPECT_EQ(read(f, "mass 5 Kg"), "none");  // unit marks compare by text
    // An empty unit adds neither text nor blank.
    auto plain = form_of("mass 5 kg", {slot("m", 1, SlotReading::as_number_text("", false))});
    EXPECT_EQ(read(plain, "mass -5 kg"), "m=\"-5\"");
}

TEST(MatchForm, ListElementsAndText) {
    // Element 1, counted from zero, is the input; the others must equal the example's 1 and 3,
    // within a small tolerance, and the length must agree.
    const auto f = form_of("values [1, 10, 3] here", {slot("n", 1, SlotReading::as_list_element(1, true))});
    EXPECT_EQ(read(f, "values [1, 12, 3] here"), "n=12i");
    EXPECT_EQ(read(f, "values [1.0000000001, 12, 3] here"), "n=12i");
    EXPECT_EQ(read(f, "values [2, 12, 3] here"), "none");
    EXPECT_EQ(read(f, "values [1, 12] here"), "none");
    EXPECT_EQ(read(f, "values [1, 12.5, 3] here"), "none");
    EXPECT_EQ(read(f, "values [1, [12], 3] here"), "none");

    // The flag decides whether the text keeps its brackets. Round brackets come out as square
    // ones, with the spacing made uniform.
    const auto t = form_of("test [21, 24] and [22, 23]",
                           {slot("a", 1, SlotReading::as_list_text(false)), slot("b", 3, SlotReading::as_list_text(true))});
    EXPECT_EQ(read(t, "test [1, 2, 3] and (4,5)"), "a=\"1, 2, 3\";b=\"[4, 5]\"");
    EXPECT_EQ(read(t, "test [[1]] and [4]"), "none");
}

TEST(MatchForm, FixedInputsAndLists) {
    // Neither input is a slot, so both values are returned as given, and the list in the question
    // must equal the example's.
    const auto f = form_of("mean of [1, 2]", {StatedInput{"x", json::Value("1, 2")}, StatedInput{"k", json::Value(3)}});
    EXPECT_EQ(read(f, "mean of [1,2]"), "x=\"1, 2\";k=3i");  // lists compare without white space
    EXPECT_EQ(read(f, "mean of [1, 3]"), "none");
    const auto g = form_of("Find the mean.", {}, "NEEDS_INPUT");
    EXPECT_EQ(read(g, "find the Mean"), "");
    EXPECT_EQ(read(g, "find the median"), "none");
}

}  // namespace
}  // namespace qv
