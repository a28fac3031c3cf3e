// The model data document loader.
#include <cmath>

#include "model/pack.h"
#include "support.h"
#include "test_model/test_model.h"

namespace qv {
namespace {

// Reduces a load to one comparable string. A document that loads gives "(loaded)", so a failure
// case that wrongly succeeds shows up as a plain text mismatch and error() is never asked of a
// successful result.
std::string load_error(std::string_view doc) {
    auto r = load_pack(doc);
    return r.ok() ? "(loaded)" : r.error();
}

// For documents that must load. It uses EXPECT rather than ASSERT because gtest's fatal assertions
// return without a value and so work only in functions returning void.
Model load(std::string_view doc) {
    auto r = load_pack(doc);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error());
    // After a failed load the test goes on with an empty Model, which is why callers check sizes
    // and pointers with ASSERT before indexing or dereferencing.
    return r.ok() ? r.take() : Model{};
}

// A document with the two required members and one procedure built from
// `procedure` (a JSON object text).
std::string with_procedure(std::string_view procedure) {
    // The text is pasted in unescaped as the only list element, so the caller must supply valid
    // JSON. Extra top-level members cannot be added this way; tests that need them write the whole
    // document.
    return "{\"kinds\": {}, \"relations\": [], \"procedures\": [" + std::string(procedure) + "]}";
}

// Pins the exact error text, so rewording a message in the loader has to be matched here. Each
// document goes through load_error and is compared in full, not by a fragment.
TEST(LoadPack, FailureTexts) {
    struct Case {
        std::string doc;
        std::string error;
    };
    // The order of checks shows in the cases: "{}" lacks both required members but reports only
    // the kinds. A member of the wrong JSON type reports the same text as a missing one, as with a
    // list for kinds or an object for relations. The equation with only an "lhs" fails because its
    // absent "rhs" is read as an expression node too.
    const Case cases[] = {
        {"{}", "no kinds"},
        {"[]", "no kinds"},
        {"{\"kinds\": [], \"relations\": []}", "no kinds"},
        {"{\"kinds\": {}, \"procedures\": [], \"model\": \"m\"}", "no relations"},
        {"{\"kinds\": {}, \"relations\": {}}", "no relations"},
        {"{\"kinds\": {\"speed\": {\"dim\": [\"0\", \"x\"]}}, \"relations\": []}", "bad dimension of speed"},
        {with_procedure("{\"outputs\": [{\"symbol\": \"y\", \"expr\": \"x\"}]}"), "an expression node must be an object"},
        {with_procedure("{\"conditions\": [{\"text\": \"x > 0\", \"op\": \">\"}]}"),
         "an expression node must be an object"},
        {with_procedure("{\"equations\": [{\"lhs\": {\"n\": 1}}]}"), "an expression node must be an object"},
        {with_procedure("{\"equations\": [{\"lhs\": {\"n\": 1}, \"rhs\": {\"f\": \"sqrt\", \"a\": []}}]}"),
         "unsupported function sqrt"},
        // Outputs are read before conditions.
        {with_procedure("{\"conditions\": [{}], \"outputs\": [{\"expr\": {\"n\": \"1\"}}]}"), "bad number"},
    };
    // The document is streamed as the failure message because all cases share this one line, and
    // the line number alone would not tell which of them failed.
    for (const Case& c : cases) EXPECT_EQ(load_error(c.doc), c.error) << c.doc;

    // A syntax error names the line and column.
    std::string e = load_error("{\"kinds\": {},\n  \"relations\": [}");
    EXPECT_NE(e.find(" at line 2 column "), std::string::npos) << e;
}

// Covers how lenient the reading of kinds is: members of the wrong type fall back to defaults
// instead of stopping the load, while a dimension text that cannot be read does stop it, as the
// "speed" case in FailureTexts shows.
TEST(LoadPack, Kinds) {
    // Kind "b" has ten entries for eight places. The ninth, "zz", is no number, yet the document
    // must load, so entries past the eighth have to be ignored before they are parsed. Kind "a2"
    // is given twice on purpose.
    Model m = load("{\"kinds\": {"
                   "\"a\": {\"dim\": [\"1\", 2, \"-3\"], \"unit\": \"x\", \"difference\": true},"
                   "\"b\": {\"dim\": [\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"1/2\",\"zz\",\"1\"]},"
                   "\"c\": {\"difference\": \"yes\"},"
                   "\"a2\": {\"dim\": [\"0.5\"]}, \"a2\": {\"unit\": \"later\"}"
                   "}, \"relations\": []}");
    const Kind* a = find_kind(m.pack, "a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->unit, "x");
    EXPECT_TRUE(a->difference);
    EXPECT_EQ(a->dim[0], (DimRatio{1, 1}));
    EXPECT_EQ(a->dim[1], (DimRatio{-3, 1}));  // the number 2 is skipped before counting
    // Places the document leaves out are zero written as 0/1, not 0/0, so they compare equal to an
    // explicit "0".
    for (size_t i = 2; i < 8; ++i) EXPECT_EQ(a->dim[i], (DimRatio{0, 1}));
    const Kind* b = find_kind(m.pack, "b");
    ASSERT_TRUE(b);
    // Index 7 is the last place, and "1/2" shows that a fraction is kept as a numerator and
    // denominator rather than rounded to a double.
    EXPECT_EQ(b->dim[7], (DimRatio{1, 2}));
    EXPECT_EQ(b->unit, "");
    // "yes" is text, not a JSON boolean, so the flag keeps its default of false.
    EXPECT_FALSE(find_kind(m.pack, "c")->difference);
    EXPECT_EQ(find_kind(m.pack, "a2")->unit, "later");
    // The second "a2" replaces the first as a whole. Were the two merged, the 0.5 of the first
    // would still be here as 1/2.
    EXPECT_EQ(find_kind(m.pack, "a2")->dim[0], (DimRatio{0, 1}));
}

// Checks the limits on inputs at the edges of the number types. A value that does not fit leaves
// its limit unset, and the load still succeeds.
TEST(LoadPack, InputMembers) {
    // The large literals are chosen around 64 bits: 18446744073709551615 is the greatest uint64_t
    // and 18446744073709551616 is one more. 1e999 lies beyond the range of a double.
    Model m = load(with_procedure(
        "{\"key\": \"p\", \"inputs\": ["
        "{\"symbol\": \"a\"},"
        "{\"symbol\": \"b\", \"required\": \"no\", \"min\": 1e3, \"max\": 1e999, \"min_length\": 2.0,"
        " \"max_length\": 18446744073709551615},"
        "{\"symbol\": \"c\", \"required\": false, \"min\": 2, \"max\": 0.5, \"min_length\": 3,"
        " \"max_length\": 18446744073709551616, \"choices\": [\"x\", 1, \"y\"]},"
        "{\"symbol\": \"d\", \"min\": -0, \"max\": 12345678901234567890123, \"min_length\": -1}"
        "]}"));
    ASSERT_EQ(m.pack.procedures.size(), 1u);
    const auto& in = m.pack.procedures[0].inputs;
    ASSERT_EQ(in.size(), 4u);
    // An input is required unless the document says false; leaving the member out is not the same
    // as declining it.
    EXPECT_TRUE(in[0].required);
    EXPECT_EQ(in[0].type, "");
    EXPECT_FALSE(in[0].min);
    // The text "no" is not a boolean, so it does not make the input optional; the default of true
    // stands.
    EXPECT_TRUE(in[1].required);
    ASSERT_TRUE(in[1].min);
    EXPECT_EQ(in[1].min->value, 1000.0);
    // The text is made from the parsed number, not copied from the document: 1e3 is a floating
    // literal and comes out as "1000.0", while the integer 2 of the next input stays "2".
    EXPECT_EQ(in[1].min->text, "1000.0");
    // 1e999 overflows, and the maximum is left unset rather than becoming infinity, so the input
    // simply has no upper limit.
    EXPECT_FALSE(in[1].max);
    // 2.0 is a whole value but a floating literal, and lengths take only integers, so no minimum
    // length is set.
    EXPECT_FALSE(in[1].min_length);
    // Comparing against an optional checks presence and value in one step; an unset length fails
    // the test instead of being dereferenced.
    EXPECT_EQ(in[1].max_length, std::optional<uint64_t>(UINT64_MAX));
    EXPECT_FALSE(in[2].required);
    EXPECT_EQ(in[2].min->text, "2");
    EXPECT_EQ(in[2].max->text, "0.5");
    EXPECT_EQ(in[2].min_length, std::optional<uint64_t>(3));
    // One above the uint64_t range must leave the length unset; wrapping round would give a
    // maximum length of 0 and reject every non-empty text.
    EXPECT_FALSE(in[2].max_length);
    // The number between the two texts is dropped and the order of the rest is kept.
    EXPECT_EQ(in[2].choices, (std::vector<std::string>{"x", "y"}));
    // Negative zero written as an integer loses its sign, so no "-0" appears in a text made from
    // this limit.
    EXPECT_EQ(in[3].min->text, "0");
    // The 23-digit integer does not fit 64 bits and becomes a double, so its text is the rounded
    // form with 17 significant digits, not the digits of the document.
    EXPECT_EQ(in[3].max->text, "1.2345678901234568e+22");
    // A negative length is left unset instead of being converted to a huge unsigned value.
    EXPECT_FALSE(in[3].min_length);
}

// Checks the remaining top-level members, mixing well-formed entries with ones of the wrong shape
// to show which are defaulted, which are dropped and which are kept.
TEST(LoadPack, ProceduresLabelsTermsForms) {
    Model m = load("{\"kinds\": {}, \"relations\": [],"
                   "\"procedures\": [7, {\"key\": \"q\", \"native\": true, \"assumptions\": [\"a\", 1, \"b\"],"
                   " \"outputs\": [{\"symbol\": \"y\", \"expr\": null}, {\"symbol\": \"z\", \"expr\": {\"n\": 1}}]}],"
                   "\"labels\": {\"one\": [\"x\", 1], \"short\": [\"x\"], \"long\": [1, 2, 3], \"obj\": {}},"
                   "\"forms\": {\"not\": \"a list\"}, \"model\": 5, \"version\": \"1.0\", \"skipped\": [1]}");
    // The 7 still takes up a place in the list, so the procedure "q" is at index 1 and the
    // positions match those in the document.
    ASSERT_EQ(m.pack.procedures.size(), 2u);
    EXPECT_EQ(m.pack.procedures[0].key, "");  // an element that is not an object gives defaults
    EXPECT_FALSE(m.pack.procedures[0].native);
    const Procedure& q = m.pack.procedures[1];
    EXPECT_TRUE(q.native);
    EXPECT_EQ(q.assumptions, (std::vector<std::string>{"a", "b"}));
    // A null expression counts as absent and leaves the output without one. Any other value that
    // is not an object is an error, as the expression "x" in FailureTexts shows.
    EXPECT_FALSE(q.outputs[0].expr);
    ASSERT_TRUE(q.outputs[1].expr);
    // Only a list of exactly two elements makes a label: "short" has one, "long" has three and
    // "obj" is no list, so all three are dropped without an error.
    EXPECT_EQ(m.pack.labels.size(), 1u);
    // Length decides whether the label is kept, and type only what it holds: the 1 in second place
    // turns into an empty text.
    EXPECT_EQ(m.pack.labels.at("one"), (std::pair<std::string, std::string>{"x", ""}));
    EXPECT_TRUE(m.pack.terms.is_null());
    EXPECT_TRUE(m.pack.forms.empty());
    EXPECT_EQ(m.pack.model, "");
    EXPECT_EQ(m.pack.version, "1.0");
    // The flag of the model is separate from that of a procedure: "q" is native here, yet the
    // model is not.
    EXPECT_FALSE(m.native);
    // Comparing addresses shows that the lookup gives a pointer into the pack itself, not to a
    // copy. Such a pointer is good only while the pack lives and its list of procedures is not
    // changed.
    EXPECT_EQ(find_procedure(m.pack, "q"), &m.pack.procedures[1]);
    EXPECT_EQ(find_procedure(m.pack, "Q"), nullptr);
}

// Runs the checks on the shared test model in place of a small inline document, with a few values
// that would be empty or false had their members been skipped.
TEST(LoadPack, TestModelLoads) {
    const Model& m = test_model();
    EXPECT_EQ(m.pack.model, "engine-test");
    EXPECT_TRUE(m.native);
    EXPECT_TRUE(find_procedure(m.pack, "kinetic_energy"));
    EXPECT_EQ(m.pack.forms.size(), 1u);
    EXPECT_TRUE(m.pack.terms.is_object());
    EXPECT_TRUE(find_kind(m.pack, "temperature_difference")->difference);
}


// How a model writes its distributions: read into typed records once, and a
// malformed record stops the load with a message that names it.
std::string with_notation(std::string_view notation) {
    // The value is pasted in without quotes, so a caller can pass an object, a list or a bare
    // null.
    return "{\"kinds\": {}, \"relations\": [], \"notation\": " + std::string(notation) + "}";
}

TEST(LoadPack, NotationFailureTexts) {
    struct Case {
        std::string notation;
        std::string error;
    };
    // Parameters and their kinds are matched by position, so the counts must agree: two parameters
    // with one kind is refused. A call is tied to its family by name, which is why the call cases
    // declare "fam" first and then break just one thing.
    const Case cases[] = {
        {"[]", "notation: expected an object"},
        {R"({"families": [{"short_names": ["b"]}]})", "notation: a family without a name"},
        {R"({"families": [{"name": "fam", "parameters": ["n", "p"], "parameter_kinds": ["count"]}]})",
         "notation: fam has 2 parameters but 1 kinds"},
        {R"({"families": [{"name": "fam", "parameters": ["n"], "parameter_kinds": ["size"]}]})",
         "notation: fam: no parameter kind 'size'"},
        {R"({"families": [{"name": "fam"}], "calls": [{"name": "famcdf", "family": "fam", "gives": "above", "arguments": ["k"]}]})",
         "notation: a call gives 'above', which is no known kind"},
        {R"({"families": [{"name": "fam"}], "calls": [{"name": "othercdf", "family": "other", "gives": "at most", "arguments": ["k"]}]})",
         "notation: othercdf names no family of the notation"},
        {R"({"families": [{"name": "fam"}], "calls": [{"name": "famcdf", "family": "fam", "gives": "at most", "arguments": []}]})",
         "notation: a call without a name or arguments"},
    };
    for (const Case& c : cases) EXPECT_EQ(load_error(with_notation(c.notation)), c.error) << c.notation;
}

TEST(LoadPack, NotationRecords) {
    // The first family fills in nearly everything and the second only its flags, so each shows the
    // defaults of what the other sets.
    const Model m = load(with_notation(R"({
        "families": [
            {"name": "fam", "short_names": ["f", "fm"], "parameters": ["n", "p"], "parameter_kinds": ["count", "chance"],
             "parameters_meaning": "a count and a chance", "not_with": ["negative"], "discrete": true},
            {"name": "other", "unnamed_tail_exactly": true, "calls_give_exactly": true, "needs_its_name": true}],
        "calls": [{"name": "fam.dist", "family": "fam", "gives": "cumulative", "arguments": ["k", "n", "p", "cum"]}]})"));
    const WrittenNotation& n = m.pack.notation;
    ASSERT_EQ(n.families.size(), 2u);
    const NotationFamily* fam = n.family("fam");
    ASSERT_NE(fam, nullptr);
    EXPECT_EQ(fam->short_names, (std::vector<std::string>{"f", "fm"}));
    EXPECT_EQ(fam->parameter_kinds, (std::vector<std::string>{"count", "chance"}));
    EXPECT_EQ(fam->parameters_meaning, "a count and a chance");
    EXPECT_TRUE(fam->discrete);
    // This flag is set only on "other"; finding it false here shows that flags default to false
    // and do not carry over between families.
    EXPECT_FALSE(fam->unnamed_tail_exactly);
    const NotationFamily* other = n.family("other");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->unnamed_tail_exactly && other->calls_give_exactly && other->needs_its_name);
    EXPECT_FALSE(other->discrete);
    const CalculatorCall* call = n.call("fam.dist");
    ASSERT_NE(call, nullptr);
    // The text "cumulative" is turned into an enum value at load, which is how an unknown word
    // such as "above" gets caught there.
    EXPECT_EQ(call->gives, CallGives::Cumulative);
    EXPECT_EQ(call->arguments.back(), "cum");
    // "famcdf" appears only in the failure cases. An unknown call gives a null pointer, so users
    // of the lookup have to test it before use.
    EXPECT_EQ(n.call("famcdf"), nullptr);
    // A model without notation writes no distribution.
    EXPECT_TRUE(load(with_notation("null")).pack.notation.families.empty());
}

// How the reader tells capabilities apart: word classes and named rules,
// read once; a malformed record stops the load with a message naming it.
// The rules name classes of the lexicon, so each document brings one.
constexpr std::string_view kRuleLexicon =
    R"({"classes": [{"name": "tries", "words": ["trial"], "prefixes": ["attempt"]}]})";

// The rules stand before the lexicon in the text although they refer to its classes, so the loader
// must not depend on the order of members when it checks class names.
std::string with_rules(std::string_view rules, std::string_view lexicon = kRuleLexicon) {
    return "{\"kinds\": {}, \"relations\": [], \"reading_rules\": " + std::string(rules) +
           ", \"lexicon\": " + std::string(lexicon) + "}";
}

// Wraps the rule text in a list. Since it is pasted in as it stands, two objects joined by a comma
// make two rules, which the case of the repeated name relies on.
std::string one_rule(std::string_view rule) { return R"({"rules": [)" + std::string(rule) + "]}"; }

// The loader is strict about rules: an unknown member or condition stops the load, where an input
// or a label of the wrong shape is merely dropped.
TEST(LoadPack, ReadingRuleFailureTexts) {
    struct Case {
        std::string rules;
        std::string error;
    };
    // Which conditions are allowed depends on the list: "complete" is refused in 'when', while in
    // 'first_when' it is known and only its argument "yes" is wrong. Some conditions need an
    // argument, such as "needs", and "unread_at_least" needs a number. An unknown member is
    // reported before an empty rule: the "sayz" rule also gives no doubt or move, but the
    // misspelling is what gets named. Names must be unique across stages, not just within one.
    const Case cases[] = {
        {"[]", "reading_rules: expected an object"},
        {R"({"classes": []})", "reading_rules: no member 'classes'"},
        // Classes live in the lexicon only: a second list of them here is refused.
        {R"({"word_classes": [{"name": "c", "words": ["a"]}]})", "reading_rules: no member 'word_classes'"},
        {R"({"rules": {}})", "reading_rules: 'rules' is a list"},
        {R"({"rules": [{"stage": "rank_early"}]})", "reading_rules: rule 1: no name"},
        {one_rule(R"({"name": "r", "stage": "later", "readings": {"name_has": ["X"]}, "doubt": "d"})"),
         "reading_rules: rule r: no stage 'later'"},
        // A class the lexicon does not define, in each list that names classes.
        {one_rule(R"({"name": "r", "stage": "rank_early", "says": ["tires"], "readings": {"name_has": ["X"]}, "doubt": "d"})"),
         "reading_rules: rule r: no word class 'tires' in the lexicon"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "says_none": ["tries", "Tries"], "readings": {"name_has": ["X"]},
                      "doubt": "d"})"),
         "reading_rules: rule r: no word class 'Tries' in the lexicon"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "ordered_after_ordinals": ["tries", "wins"],
                      "readings": {"name_has": ["X"]}, "doubt": "d"})"),
         "reading_rules: rule r: no word class 'wins' in the lexicon"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "sayz": ["tries"]})"), "reading_rules: rule r: no member 'sayz'"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "when": ["sunny"], "readings": {"name_has": ["X"]}, "doubt": "d"})"),
         "reading_rules: rule r: no condition 'sunny' in 'when'"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "when": ["complete"], "readings": {"name_has": ["X"]}, "doubt": "d"})"),
         "reading_rules: rule r: no condition 'complete' in 'when'"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "first": {"name_has": ["X"]}, "first_when": ["needs"],
                      "move": {"reading": {"name_has": ["Y"]}}})"),
         "reading_rules: rule r: the condition 'needs' in 'first_when' has no fitting argument"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "first": {"name_has": ["X"]}, "first_when": ["unread_at_least:four"],
                      "move": {"reading": {"name_has": ["Y"]}}})"),
         "reading_rules: rule r: the condition 'unread_at_least:four' in 'first_when' has no fitting argument"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "first": {"name_has": ["X"]}, "first_when": ["complete:yes"],
                      "move": {"reading": {"name_has": ["Y"]}}})"),
         "reading_rules: rule r: the condition 'complete:yes' in 'first_when' has no fitting argument"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "move": {"reading": {"name_has": ["Y"]},
                      "when": ["complete_after_a_complete_rival"]}})"),
         "reading_rules: rule r: 'complete_after_a_complete_rival' is a condition beside a rival only"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "readings": {"name_has": ["X"]}})"),
         "reading_rules: rule r: a doubt needs both its readings and its 'doubt' text"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "readings": {}, "doubt": "d"})"),
         "reading_rules: rule r: 'readings' picks no capability"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "readings": {"name_is": ["X"]}, "doubt": "d"})"),
         "reading_rules: rule r: 'readings': no member 'name_is'"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "says": ["tries"]})"),
         "reading_rules: rule r: gives 0 things; a rule gives one doubt, move or doubt_beside"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "readings": {"name_has": ["X"]}, "doubt": "d",
                      "move": {"reading": {"name_has": ["Y"]}}})"),
         "reading_rules: rule r: gives 2 things; a rule gives one doubt, move or doubt_beside"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "move": {"close_score": true}})"),
         "reading_rules: rule r: 'move' names no reading"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "move": {"reading": {"name_has": ["Y"]}, "within": -1}})"),
         "reading_rules: rule r: 'move': 'within' is not a count"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "move": {"reading": {"name_has": ["Y"]}, "close_score": "yes"}})"),
         "reading_rules: rule r: 'move': 'close_score' is not true or false"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "first_when": ["incomplete"], "move": {"reading": {"name_has": ["Y"]}}})"),
         "reading_rules: rule r: 'first_when' without 'first'"},
        {one_rule(R"({"name": "r", "stage": "rank_late", "doubt": "d", "doubt_beside": {"doubted": {"name_has": ["Y"]}}})"),
         "reading_rules: rule r: 'doubt_beside' names no doubted reading or no rival"},
        {one_rule(R"({"name": "r", "stage": "rank_early", "readings": {"name_has": ["X"]}, "doubt": "d"},
                    {"name": "r", "stage": "rank_late", "readings": {"name_has": ["X"]}, "doubt": "e"})"),
         "reading_rules: rule r: the name is given twice"},
    };
    for (const Case& c : cases) EXPECT_EQ(load_error(with_rules(c.rules)), c.error) << c.rules;
    // A model without a lexicon: every class a rule names is unknown.
    EXPECT_EQ(load_error(with_rules(one_rule(R"({"name": "r", "stage": "rank_early", "says": ["tries"],
                                                  "readings": {"name_has": ["X"]}, "doubt": "d"})"),
                                    "null")),
              "reading_rules: rule r: no word class 'tries' in the lexicon");
}

// Uses one rule of each sort, a doubt, a move and a doubt beside a rival, and tries the loaded
// name patterns on sample names instead of comparing their stored texts.
TEST(LoadPack, ReadingRuleRecords) {
    // The three rules differ in stage and shape, and between them use both says and says_none.
    // Only "move_it" sets any_case, and only on its "first" pattern, so the other patterns show
    // the case-sensitive default.
    const Model m = load(with_rules(R"({
        "rules": [
            {"name": "doubt_it", "stage": "doubt_words", "says": ["tries"], "when": ["bounds_a_count"],
             "readings": {"name_has": ["Count"], "name_starts": ["Tail"]}, "doubt": "not this"},
            {"name": "move_it", "stage": "rank_late", "says_none": ["tries"], "first": {"name_has": ["wait"], "any_case": true},
             "first_when": ["needs:r", "unread_at_least:4"],
             "move": {"reading": {"name_starts": ["Geo"]}, "when": ["undoubted"], "close_score": true, "within": 8,
                      "raise_score": true, "read_if_missing": true}},
            {"name": "beside_it", "stage": "rank_late", "doubt": "a chance",
             "doubt_beside": {"doubted": {"name_has": ["Rate"]}, "doubted_when": ["input_between_0_and_1:lam"],
                              "rival": {"name_starts": ["Trials"]}}}]})",
                                    R"({"classes": [{"name": "tries", "about": "why", "words": ["trial"], "prefixes": ["attempt"],
                                                     "suffixes": ["-try"], "inside": ["tryst"], "phrases": ["go at", "t - test"]}]})"));
    const ReadingRules& rr = m.pack.reading_rules;
    ASSERT_EQ(rr.rules.size(), 3u);
    const ReadingRule& d = rr.rules[0];
    EXPECT_EQ(d.stage, "doubt_words");
    EXPECT_EQ(d.doubt, "not this");
    // The two members of a pattern are alternatives. "Tail of a count" fits by its beginning
    // alone, since its "count" is in lower case, and "A Count" fits by containing "Count".
    EXPECT_TRUE(d.doubt_pick.fits("Tail of a count") && d.doubt_pick.fits("A Count"));
    // Neither name fits: "a count" differs in case, and "The tail" neither begins with "Tail" nor
    // contains "Count".
    EXPECT_FALSE(d.doubt_pick.fits("a count") || d.doubt_pick.fits("The tail"));
    ASSERT_EQ(d.when.size(), 1u);
    EXPECT_EQ(d.when[0].name, "bounds_a_count");
    const ReadingRule& mv = rr.rules[1];
    // The two flags tell which part of the rule is filled in; the loader allows just one result
    // per rule, so they are not both set.
    EXPECT_TRUE(mv.has_move && !mv.has_rival);
    EXPECT_TRUE(mv.first.fits("Time to WAIT"));  // any case
    ASSERT_EQ(mv.first_when.size(), 2u);
    EXPECT_EQ(mv.first_when[0].name, "needs");
    // A condition is split at its colon: "needs:r" gives the name "needs" and the argument "r".
    // One without a colon, like "bounds_a_count" above, is all name.
    EXPECT_EQ(mv.first_when[0].argument, "r");
    EXPECT_EQ(mv.move.within, 8u);
    // fewest_needs is not written in the document and has to stay false beside the three flags
    // that are set to true.
    EXPECT_TRUE(mv.move.close_score && mv.move.raise_score && mv.move.read_if_missing && !mv.move.fewest_needs);
    EXPECT_FALSE(mv.move.pick.fits("geometric"));  // case kept
    const ReadingRule& b = rr.rules[2];
    EXPECT_TRUE(b.has_rival && !b.has_move);
    // The digits and underscores in "input_between_0_and_1:lam" belong to the name; only what
    // follows the colon is the argument.
    EXPECT_EQ(b.rival.doubted_when[0].argument, "lam");
    EXPECT_TRUE(b.rival.rival.fits("Trials of n"));
    // A model without rules reads nothing differently.
    EXPECT_TRUE(load(with_rules("null")).pack.reading_rules.rules.empty());
}

// The words of a model by class: every form and misspelling is found as a
// word of its class and gives back its base word; a malformed lexicon stops
// the load with a message that names the class and the fault.
std::string with_lexicon(std::string_view lexicon) {
    // Only the lexicon is given, with no rules, so an error can come from the lexicon alone.
    return "{\"kinds\": {}, \"relations\": [], \"lexicon\": " + std::string(lexicon) + "}";
}

TEST(LoadPack, LexiconFailureTexts) {
    struct Case {
        std::string lexicon;
        std::string error;
    };
    // An empty name counts as no name. A word may stand only once in a class, even as a form of
    // another word, though two classes may share it, as "odds" does in LexiconWordsAndForms. Empty
    // lists add nothing: a class with empty prefixes and empty words has no words, while one with
    // phrases alone does load. Errors inside a class name the class, and the word too where there
    // is one.
    const Case cases[] = {
        {"[]", "lexicon: expected an object"},
        {R"({"classes": [], "extra": 1})", "lexicon: unknown member 'extra'"},
        {R"({"about": "no classes"})", "lexicon: expected a list of classes"},
        {R"({"classes": {"chance": ["odds"]}})", "lexicon: expected a list of classes"},
        {R"({"classes": [{"words": ["odds"]}]})", "lexicon: a class without a name"},
        {R"({"classes": [{"name": "", "words": ["odds"]}]})", "lexicon: a class without a name"},
        {R"({"classes": ["chance"]})", "lexicon: a class without a name"},
        {R"({"classes": [{"name": "chance", "words": ["odds"]}, {"name": "chance", "words": ["risk"]}]})",
         "lexicon: class 'chance' is defined twice"},
        {R"({"classes": [{"name": "chance", "word": ["odds"]}]})", "lexicon: class 'chance': unknown member 'word'"},
        {R"({"classes": [{"name": "chance"}]})", "lexicon: class 'chance': no words"},
        {R"({"classes": [{"name": "chance", "words": []}]})", "lexicon: class 'chance': no words"},
        {R"({"classes": [{"name": "chance", "words": "odds"}]})", "lexicon: class 'chance': no words"},
        {R"({"classes": [{"name": "chance", "words": [""]}]})", "lexicon: class 'chance': an empty word"},
        {R"({"classes": [{"name": "chance", "words": ["Odds"]}]})",
         "lexicon: class 'chance': 'Odds' is not written in lower case"},
        {R"({"classes": [{"name": "chance", "words": ["odds "]}]})", "lexicon: class 'chance': 'odds ' has a space at an end"},
        {R"({"classes": [{"name": "chance", "words": [3]}]})",
         "lexicon: class 'chance': a word must be text or an object with a \"word\""},
        {R"({"classes": [{"name": "chance", "words": [{"forms": ["odds"]}]}]})",
         "lexicon: class 'chance': a word must be text or an object with a \"word\""},
        {R"({"classes": [{"name": "chance", "words": [{"word": "chance", "form": ["chances"]}]}]})",
         "lexicon: class 'chance': 'chance' has an unknown member 'form'"},
        {R"({"classes": [{"name": "chance", "words": [{"word": "chance", "forms": "chances"}]}]})",
         "lexicon: class 'chance': the forms of 'chance' must be a list"},
        {R"({"classes": [{"name": "chance", "words": [{"word": "chance", "misspellings": [null]}]}]})",
         "lexicon: class 'chance': the misspellings of 'chance' must be words"},
        {R"({"classes": [{"name": "chance", "words": [{"word": "chance", "forms": ["chances", "Chances"]}]}]})",
         "lexicon: class 'chance': 'Chances' is not written in lower case"},
        {R"({"classes": [{"name": "chance", "words": ["odds", {"word": "chance", "forms": ["odds"]}]}]})",
         "lexicon: class 'chance': 'odds' is listed twice"},
        // Patterns, phrases and uses.
        {R"({"classes": [{"name": "chance", "prefixes": "prob"}]})", "lexicon: class 'chance': the prefixes must be a list"},
        {R"({"classes": [{"name": "chance", "suffixes": [1]}]})", "lexicon: class 'chance': the suffixes must be texts"},
        {R"({"classes": [{"name": "chance", "inside": ["Prob"]}]})",
         "lexicon: class 'chance': 'Prob' is not written in lower case"},
        {R"({"classes": [{"name": "chance", "phrases": ["alone"]}]})",
         "lexicon: class 'chance': the phrase 'alone' is one word"},
        {R"({"classes": [{"name": "chance", "prefixes": [], "words": []}]})", "lexicon: class 'chance': no words"},
        {R"({"classes": [{"name": "chance", "words": [{"word": "odds", "uses": "ratio"}]}]})",
         "lexicon: class 'chance': the uses of 'odds' must be a list of names"},
        {R"({"classes": [{"name": "chance", "words": [{"word": "odds", "uses": [""]}]}]})",
         "lexicon: class 'chance': the uses of 'odds' must be a list of names"},
    };
    for (const Case& c : cases) EXPECT_EQ(load_error(with_lexicon(c.lexicon)), c.error) << c.lexicon;
}

TEST(LoadPack, LexiconWordsAndForms) {
    // "odds" stands in both classes and "chance" is both a class name and a word in it, so a
    // lookup that mixed up classes, or names and words, would show in the cases below.
    const Model m = load(with_lexicon(R"({
        "about": "test words",
        "classes": [
            {"name": "chance", "about": "a chance in words",
             "words": [{"word": "probability", "forms": ["probabilities"], "misspellings": ["probabilty", "probablity"]},
                       "odds", {"word": "chance", "forms": ["chances"]}]},
            {"name": "sides", "words": [{"word": "two-sided", "forms": ["two-tailed"]}, "odds"]}]})"));
    const Lexicon& lex = m.pack.lexicon;
    struct Case {
        std::string cls, word;
        std::string base;  // empty: not a word of the class
    };
    const Case cases[] = {
        {"chance", "probability", "probability"}, {"chance", "probabilities", "probability"},
        {"chance", "probabilty", "probability"},  {"chance", "probablity", "probability"},
        {"chance", "chances", "chance"},          {"chance", "odds", "odds"},
        {"sides", "odds", "odds"},                {"sides", "two-tailed", "two-sided"},
        // Near misses: another class's word, a capital, a piece of a word, an unknown class.
        {"chance", "two-sided", ""},              {"sides", "probability", ""},
        {"chance", "Chance", ""},                 {"chance", "probab", ""},
        {"chance", "chancess", ""},               {"luck", "chance", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lex.has(c.cls, c.word), !c.base.empty()) << c.cls << " " << c.word;
        // The base comes as a pointer that is null for a word outside the class. The next line
        // maps null to an empty text, which cannot be mistaken for a base because the loader
        // refuses empty words.
        const std::string* base = lex.base(c.cls, c.word);
        EXPECT_EQ(base ? *base : std::string(), c.base) << c.cls << " " << c.word;
    }
    // The list keeps document order, and within an entry the base comes first, then its forms,
    // then its misspellings.
    EXPECT_EQ(lex.words("chance"), (std::vector<std::string>{"probability", "probabilities", "probabilty", "probablity",
                                                             "odds", "chance", "chances"}));
    EXPECT_TRUE(lex.words("luck").empty());
    // Only the entry's own word is a base; a form or misspelling belongs to the class but is not
    // one, although both lead back to it through base().
    EXPECT_TRUE(lex.is_base("chance", "probability"));
    EXPECT_FALSE(lex.is_base("chance", "probabilities"));
    EXPECT_FALSE(lex.is_base("chance", "probabilty"));
    EXPECT_TRUE(lex.defines("sides"));
    EXPECT_FALSE(lex.defines("luck"));
    // This searches a longer text for a word of the class, and a form is enough: "two-tailed" is
    // listed under "two-sided".
    EXPECT_TRUE(lex.within("sides", "a two-tailed test"));
    EXPECT_FALSE(lex.within("sides", "a one-tailed test"));
    // Only the start of the text has to match, with no word boundary needed: "chancellor" begins
    // with "chance". has() would refuse it, since it compares whole words.
    EXPECT_TRUE(lex.begins("chance", "chancellor"));
    EXPECT_FALSE(lex.begins("chance", "a chance"));
    // A model without a lexicon has no word of any class.
    const Model bare = load(with_lexicon("null"));
    EXPECT_TRUE(bare.pack.lexicon.empty());
    // Asking an empty lexicon is allowed and gives false, so callers need not test for a lexicon
    // first.
    EXPECT_FALSE(bare.pack.lexicon.has("chance", "odds"));
}

// A class may say its words by beginnings, endings or parts of words and
// list phrases; a word may carry the uses it serves, which its forms share.
TEST(LoadPack, LexiconPatternsPhrasesAndUses) {
    // The class "tries" uses every way of naming words at once, "only_phrases" has no single
    // words, and "labels" mixes words with and without uses.
    const Model m = load(with_lexicon(R"({"classes": [
        {"name": "tries", "words": ["trial"], "prefixes": ["attempt"], "suffixes": ["-try"], "inside": ["tryst"],
         "phrases": ["go at", "t - test"]},
        {"name": "only_phrases", "phrases": ["bell curve"]},
        {"name": "labels", "words": [{"word": "plant", "forms": ["plants"], "uses": ["after", "names"]},
                                     {"word": "room", "uses": ["names"]}, "lane"]}]})"));
    const Lexicon& lex = m.pack.lexicon;
    // Whole words, beginnings, endings and parts; a phrase is no single word.
    for (std::string_view w : {"trial", "attempts", "re-try", "=trysts"}) EXPECT_TRUE(lex.has("tries", w)) << w;
    // Each is a near miss: "trial" is a whole word and does not cover "trials", "go" is only part
    // of a phrase, "tryout" has neither "-try" at its end nor "tryst" inside, and "re-trying"
    // contains "-try" but does not end with it.
    for (std::string_view w : {"trials", "go", "", "tryout", "re-trying"}) EXPECT_FALSE(lex.has("tries", w)) << w;
    ASSERT_EQ(lex.phrases("tries").size(), 2u);
    // A phrase is stored as separate words split at the spaces, so the lone hyphen of "t - test"
    // is a word of its own and a text has to be split the same way to match.
    EXPECT_EQ(lex.phrases("tries")[1], (std::vector<std::string>{"t", "-", "test"}));
    EXPECT_TRUE(lex.defines("only_phrases"));
    EXPECT_FALSE(lex.has("only_phrases", "bell"));
    // A class without phrases and a class that does not exist both give an empty list; defines()
    // is what tells them apart.
    EXPECT_TRUE(lex.phrases("labels").empty() && lex.phrases("none").empty());
    // The names come in document order, not sorted.
    EXPECT_EQ(lex.class_names(), (std::vector<std::string_view>{"tries", "only_phrases", "labels"}));
    struct Case {
        std::string_view word, use;
        bool serves;
    };
    const Case cases[] = {
        {"plant", "after", true}, {"plants", "after", true}, {"plant", "names", true}, {"room", "names", true},
        // Near misses: a use the word lacks, a word without uses, an unknown use, a word of no entry.
        {"room", "after", false}, {"lane", "names", false}, {"plant", "dates", false}, {"plot", "names", false},
    };
    for (const Case& c : cases) EXPECT_EQ(lex.serves("labels", c.word, c.use), c.serves) << c.word << " " << c.use;
    // "lane" carries no uses and serves none, yet it is still a word of the class; uses narrow a
    // word's role, not its membership.
    EXPECT_TRUE(lex.has("labels", "lane"));
    EXPECT_FALSE(lex.serves("tries", "trial", "names"));
}

// Methods a model names but does not compute: each way of writing one is
// kept as its words, and a malformed entry stops the load with a message
// that names it. Closest capabilities must be the model's own.
std::string with_not_computed(std::string_view methods) {
    // The two procedures are there so that "closest" has keys to refer to. Any other key, such as
    // "far", is refused.
    return "{\"kinds\": {}, \"relations\": [], \"procedures\": [{\"key\": \"near\"}, {\"key\": \"nearer\"}], "
           "\"not_computed\": " + std::string(methods) + "}";
}

TEST(LoadPack, NotComputedFailureTexts) {
    struct Case {
        std::string methods;
        std::string error;
    };
    // A way of writing a method must keep at least one word once punctuation is removed, so " - "
    // counts as empty even though the text is not. A bare text in place of a list is treated as no
    // way at all, and one bad entry is enough to refuse the method.
    const Case cases[] = {
        {"[]", "not_computed: expected an object"},
        {R"({"methods": {}})", "not_computed: expected a list of methods"},
        {R"({"methods": [{"written": ["way"], "closest": ["near"]}]})", "not_computed: a method without a name"},
        {R"({"methods": [{"name": "M", "closest": ["near"]}]})", "not_computed: M says no way of writing it"},
        {R"({"methods": [{"name": "M", "written": "way", "closest": ["near"]}]})", "not_computed: M says no way of writing it"},
        {R"({"methods": [{"name": "M", "written": ["way", " - "], "closest": ["near"]}]})",
         "not_computed: M has an empty way of writing it"},
        {R"({"methods": [{"name": "M", "written": ["way"]}]})", "not_computed: M names no closest capability"},
        {R"({"methods": [{"name": "M", "written": ["way"], "closest": ["near", "far"]}]})",
         "not_computed: M names 'far', which is no capability"},
        {R"({"methods": [{"name": "M", "written": ["way"], "closest": ["near"]},
                         {"name": "M", "written": ["other way"], "closest": ["near"]}]})",
         "not_computed: M is listed twice"},
    };
    for (const Case& c : cases) EXPECT_EQ(load_error(with_not_computed(c.methods)), c.error) << c.methods;
}

TEST(LoadPack, NotComputedRecords) {
    const Model m = load(with_not_computed(R"({"about": "text", "methods": [
        {"name": "Method One", "written": ["Method ONE", "Smith's test", "Smith\u2013Jones/two-way"], "closest": ["nearer", "near"]}]})"));
    ASSERT_EQ(m.pack.not_computed.size(), 1u);
    const MethodNotComputed& one = m.pack.not_computed[0];
    EXPECT_EQ(one.name, "Method One");
    // Letters are put in lower case, an apostrophe vanishes and joins its neighbours ("Smith's"
    // becomes "smiths"), and dashes, slashes and spaces split, so the third way becomes four
    // words.
    const std::vector<std::vector<std::string>> written{
        {"method", "one"}, {"smiths", "test"}, {"smith", "jones", "two", "way"}};
    EXPECT_EQ(one.written, written);
    // The order of the document is kept although the procedures are declared the other way round,
    // "near" before "nearer".
    EXPECT_EQ(one.closest, (std::vector<std::string>{"nearer", "near"}));
    // A model without the member names none.
    EXPECT_TRUE(load(with_not_computed("null")).pack.not_computed.empty());
    // Here the member is left out altogether, where the line before gives it as null; both must
    // load and give an empty list.
    EXPECT_TRUE(load(with_procedure("{\"key\": \"near\"}")).pack.not_computed.empty());
}

}  // namespace
}  // namespace qv
