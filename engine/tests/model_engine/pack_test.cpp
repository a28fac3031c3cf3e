// The model data document loader.
#include <cmath>

#include "model/pack.h"
#include "support.h"
#include "test_model/test_model.h"

namespace qv {
namespace {

std::string load_error(std::string_view doc) {
    auto r = load_pack(doc);
    return r.ok() ? "(loaded)" : r.error();
}

Model load(std::string_view doc) {
    auto r = load_pack(doc);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error());
    return r.ok() ? r.take() : Model{};
}

// A document with the two required members and one procedure built from
// `procedure` (a JSON object text).
std::string with_procedure(std::string_view procedure) {
    return "{\"kinds\": {}, \"relations\": [], \"procedures\": [" + std::string(procedure) + "]}";
}

TEST(LoadPack, FailureTexts) {
    struct Case {
        std::string doc;
        std::string error;
    };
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
    for (const Case& c : cases) EXPECT_EQ(load_error(c.doc), c.error) << c.doc;

    // A syntax error names the line and column.
    std::string e = load_error("{\"kinds\": {},\n  \"relations\": [}");
    EXPECT_NE(e.find(" at line 2 column "), std::string::npos) << e;
}

TEST(LoadPack, Kinds) {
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
    for (size_t i = 2; i < 8; ++i) EXPECT_EQ(a->dim[i], (DimRatio{0, 1}));
    const Kind* b = find_kind(m.pack, "b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->dim[7], (DimRatio{1, 2}));
    EXPECT_EQ(b->unit, "");
    EXPECT_FALSE(find_kind(m.pack, "c")->difference);
    EXPECT_EQ(find_kind(m.pack, "a2")->unit, "later");
    EXPECT_EQ(find_kind(m.pack, "a2")->dim[0], (DimRatio{0, 1}));
}

TEST(LoadPack, InputMembers) {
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
    EXPECT_TRUE(in[0].required);
    EXPECT_EQ(in[0].type, "");
    EXPECT_FALSE(in[0].min);
    EXPECT_TRUE(in[1].required);
    ASSERT_TRUE(in[1].min);
    EXPECT_EQ(in[1].min->value, 1000.0);
    EXPECT_EQ(in[1].min->text, "1000.0");
    EXPECT_FALSE(in[1].max);
    EXPECT_FALSE(in[1].min_length);
    EXPECT_EQ(in[1].max_length, std::optional<uint64_t>(UINT64_MAX));
    EXPECT_FALSE(in[2].required);
    EXPECT_EQ(in[2].min->text, "2");
    EXPECT_EQ(in[2].max->text, "0.5");
    EXPECT_EQ(in[2].min_length, std::optional<uint64_t>(3));
    EXPECT_FALSE(in[2].max_length);
    EXPECT_EQ(in[2].choices, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(in[3].min->text, "0");
    EXPECT_EQ(in[3].max->text, "1.2345678901234568e+22");
    EXPECT_FALSE(in[3].min_length);
}

TEST(LoadPack, ProceduresLabelsTermsForms) {
    Model m = load("{\"kinds\": {}, \"relations\": [],"
                   "\"procedures\": [7, {\"key\": \"q\", \"native\": true, \"assumptions\": [\"a\", 1, \"b\"],"
                   " \"outputs\": [{\"symbol\": \"y\", \"expr\": null}, {\"symbol\": \"z\", \"expr\": {\"n\": 1}}]}],"
                   "\"labels\": {\"one\": [\"x\", 1], \"short\": [\"x\"], \"long\": [1, 2, 3], \"obj\": {}},"
                   "\"forms\": {\"not\": \"a list\"}, \"model\": 5, \"version\": \"1.0\", \"skipped\": [1]}");
    ASSERT_EQ(m.pack.procedures.size(), 2u);
    EXPECT_EQ(m.pack.procedures[0].key, "");  // an element that is not an object gives defaults
    EXPECT_FALSE(m.pack.procedures[0].native);
    const Procedure& q = m.pack.procedures[1];
    EXPECT_TRUE(q.native);
    EXPECT_EQ(q.assumptions, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(q.outputs[0].expr);
    ASSERT_TRUE(q.outputs[1].expr);
    EXPECT_EQ(m.pack.labels.size(), 1u);
    EXPECT_EQ(m.pack.labels.at("one"), (std::pair<std::string, std::string>{"x", ""}));
    EXPECT_TRUE(m.pack.terms.is_null());
    EXPECT_TRUE(m.pack.forms.empty());
    EXPECT_EQ(m.pack.model, "");
    EXPECT_EQ(m.pack.version, "1.0");
    EXPECT_FALSE(m.native);
    EXPECT_EQ(find_procedure(m.pack, "q"), &m.pack.procedures[1]);
    EXPECT_EQ(find_procedure(m.pack, "Q"), nullptr);
}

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
    return "{\"kinds\": {}, \"relations\": [], \"notation\": " + std::string(notation) + "}";
}

TEST(LoadPack, NotationFailureTexts) {
    struct Case {
        std::string notation;
        std::string error;
    };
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
    EXPECT_FALSE(fam->unnamed_tail_exactly);
    const NotationFamily* other = n.family("other");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->unnamed_tail_exactly && other->calls_give_exactly && other->needs_its_name);
    EXPECT_FALSE(other->discrete);
    const CalculatorCall* call = n.call("fam.dist");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->gives, CallGives::Cumulative);
    EXPECT_EQ(call->arguments.back(), "cum");
    EXPECT_EQ(n.call("famcdf"), nullptr);
    // A model without notation writes no distribution.
    EXPECT_TRUE(load(with_notation("null")).pack.notation.families.empty());
}

// Methods a model names but does not compute: each way of writing one is
// kept as its words, and a malformed entry stops the load with a message
// that names it. Closest capabilities must be the model's own.
std::string with_not_computed(std::string_view methods) {
    return "{\"kinds\": {}, \"relations\": [], \"procedures\": [{\"key\": \"near\"}, {\"key\": \"nearer\"}], "
           "\"not_computed\": " + std::string(methods) + "}";
}

TEST(LoadPack, NotComputedFailureTexts) {
    struct Case {
        std::string methods;
        std::string error;
    };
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
    const std::vector<std::vector<std::string>> written{
        {"method", "one"}, {"smiths", "test"}, {"smith", "jones", "two", "way"}};
    EXPECT_EQ(one.written, written);
    EXPECT_EQ(one.closest, (std::vector<std::string>{"nearer", "near"}));
    // A model without the member names none.
    EXPECT_TRUE(load(with_not_computed("null")).pack.not_computed.empty());
    EXPECT_TRUE(load(with_procedure("{\"key\": \"near\"}")).pack.not_computed.empty());
}

}  // namespace
}  // namespace qv
