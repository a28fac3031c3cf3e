// Formula records read from the relations of the model data.
#include <cmath>

#include "support.h"
#include "test_model/test_model.h"

namespace qv {
namespace {

// A relation that reads, with `extra` members added after the others (a
// later member of the same name wins).
std::string relation(std::string_view extra) {
    // The base members alone make a relation that loads, so a row that adds one bad member fails
    // for that member only. An empty `extra` must add no comma, because a trailing one would not
    // be valid JSON.
    return R"({"key": "ohm", "symbols": {"a": {}}, "order": ["a"], "forms": {},
               "residual_terms": [], "residual_bounded": [])" +
           std::string(extra.empty() ? "" : ", ") + std::string(extra) + "}";
}

// Wraps the array text in a pack with an empty "kinds" object, which is enough for the base
// relation to load. Success comes back as the text "(loaded)", so a row that loads by mistake
// shows up as a plain text mismatch.
std::string load_error(std::string_view relations) {
    auto r = load_pack("{\"kinds\": {}, \"relations\": " + std::string(relations) + "}");
    return r.ok() ? "(loaded)" : r.error();
}

// Compares whole error texts, so a change of wording in the loader breaks this test. Some texts
// carry the relation's key ("ohm: bad default"), while others, such as "expected a list", do not
// say where they arose.
TEST(FormulaRecords, FailureTexts) {
    struct Case {
        // The text of the whole array, brackets included, so that a row can hold an entry that is
        // not an object, or two relations.
        std::string relations;
        std::string error;
    };
    // Rows built with relation() work by repeating a member. For example, the extra "order": ["a",
    // "zz"] replaces ["a"] while "symbols" still holds just a, so the load stops at 'zz'. The rows
    // written out in full leave a member out, which an added member cannot do.
    const Case cases[] = {
        {"[5]", "no symbols"},
        {"[{}]", "no symbols"},
        {R"([{"symbols": []}])", "no symbols"},
        {"[" + relation(R"("order": ["a", "zz"])") + "]",
         "relation 'ohm': \"order\" names 'zz', which is not a member of \"symbols\""},
        {"[" + relation(R"("symbols": {"a": {"default": {"value": true}}})") + "]", "ohm: bad default"},
        {"[" + relation(R"("symbols": {"a": {"default": {"unit": "m"}}})") + "]", "ohm: bad default"},
        {"[" + relation(R"("symbols": {"a": {"default": {"value": ""}}})") + "]",
         "cannot parse float from empty string"},
        {"[" + relation(R"("symbols": {"a": {"default": {"value": " \t "}}})") + "]",
         "cannot parse float from empty string"},
        {"[" + relation(R"("symbols": {"a": {"default": {"value": "2.5 m"}}})") + "]", "invalid float literal"},
        {"[" + relation(R"("symbols": {"a": {"default": {"value": "1_0"}}})") + "]", "invalid float literal"},
        {"[" + relation(R"("forms": [])") + "]", "no forms"},
        {"[" + relation(R"("forms": {"a": {}})") + "]", "bad forms"},
        {"[" + relation(R"("forms": {"a": [{"form": {"s": "a"}, "bounded_terms": []}]})") + "]", "expected a list"},
        {"[" + relation(R"("forms": {"a": [{"form": {"s": "a"}, "terms": []}]})") + "]", "expected a list"},
        {"[" + relation(R"("forms": {"a": [{"terms": [], "bounded_terms": []}]})") + "]",
         "an expression node must be an object"},
        {"[" + relation(R"("forms": {"a": [{"form": {"s": "a"}, "alt": {"n": "x"}, "terms": [], "bounded_terms": []}]})") +
             "]",
         "bad number"},
        {"[" + relation(R"("forms": {"a": [{"form": {"s": "a"}, "variants": [{"f": "sqrt", "a": []}], "terms": [], "bounded_terms": []}]})") +
             "]",
         "unsupported function sqrt"},
        {"[" + relation(R"("forms": {"a": [{"form": {"s": "a"}, "terms": {}, "bounded_terms": []}]})") + "]",
         "expected a list"},
        {"[" + relation(R"("forms": {"a": [{"form": {"s": "a"}, "terms": [7], "bounded_terms": []}]})") + "]",
         "an expression node must be an object"},
        {R"([{"key": "k", "symbols": {}, "forms": {}, "residual_terms": []}])", "expected a list"},
        {R"([{"key": "k", "symbols": {}, "forms": {}, "residual_bounded": []}])", "expected a list"},
        {R"([{"key": "k", "symbols": {}, "forms": {}, "residual_terms": [{"q": 1}], "residual_bounded": []}])",
         "unknown expression node"},
        // The first failure ends the load: the bad default comes before the forms.
        {R"([{"key": "k", "symbols": {"a": {"default": {"value": null}}}, "order": ["a"]}])", "k: bad default"},
        // A relation after a good one still fails the whole load.
        {"[" + relation("") + ", 3]", "no symbols"},
    };
    // Several rows expect the same text, so the relations are printed to tell which row failed.
    for (const Case& c : cases) EXPECT_EQ(load_error(c.relations), c.error) << c.relations;
    // Guards the table above: if the base relation stopped loading, rows could fail for a reason
    // other than their own.
    EXPECT_EQ(load_error("[" + relation("") + "]"), "(loaded)");
}

// Shows which odd members the loader skips or replaces with a default instead of refusing the
// relation, in contrast to the failures above.
TEST(FormulaRecords, Members) {
    // Good members are mixed with ones of the wrong type: 7 in "order", 5 as a symbol, 2 among the
    // assumptions, and a text as "alt". None of them stops the load. An "alt" that is an object
    // with a bad number does, as the "bad number" row above shows.
    const Formula f = test::formula_of(R"({
      "key": "k", "name": "N", "equation": "a = b", "lhs": "a", "family": "fam",
      "symbols": {"a": {"kind": "length", "role": "", "sign": "", "desc": "the a"},
                  "b": {"role": "upstream", "sign": "positive",
                        "default": {"value": " 2.5 ", "unit": "m", "assumption": "", "unless": ["x", 3]}},
                  "c": {"default": {"value": 1e999}},
                  "d": 5},
      "order": ["b", "a", 7, "b", "d"],
      "forms": {"a": [{"form": {"s": "b"}, "alt": "x", "variants": 4, "terms": [], "bounded_terms": [{"n": 1}]},
                      {"form": {"s": "b"}, "alt": {"n": 2}, "variants": [{"n": 3}, {"n": 4}],
                       "terms": [{"s": "a"}], "bounded_terms": []}],
                "b": [], "b": [{"form": {"n": 1}, "terms": [], "bounded_terms": []}]},
      "assumptions": ["one", 2, "three"], "requires": ["steady_state"], "excludes": ["x"], "examples": ["e"],
      "dimensions_consistent": "yes",
      "residual_terms": [{"s": "a"}], "residual_bounded": []})");
    EXPECT_EQ(f.key, "k");
    EXPECT_EQ(f.name, "N");
    EXPECT_EQ(f.equation, "a = b");
    EXPECT_EQ(f.lhs, "a");
    EXPECT_EQ(f.family, "fam");
    // "order" picks and orders the symbols: c is left out, b listed twice.
    ASSERT_EQ(f.symbols.size(), 4u);
    // "order" has five entries, and the number 7 is skipped, which leaves b, a, b, d at indexes 0
    // to 3.
    EXPECT_EQ(f.symbols[0].name, "b");
    EXPECT_EQ(f.symbols[1].name, "a");
    EXPECT_EQ(f.symbols[2].name, "b");
    EXPECT_EQ(f.symbols[3].name, "d");
    // Indexes follow "order" and not "symbols", so a is at 1 although it is written first in the
    // record.
    const FormulaSymbol& a = f.symbols[1];
    EXPECT_EQ(a.role, "plain");  // empty role and sign take their defaults
    EXPECT_EQ(a.sign, "any");
    EXPECT_EQ(a.kind, "length");
    EXPECT_EQ(a.desc, "the a");
    EXPECT_FALSE(a.default_value);
    const FormulaSymbol& b = f.symbols[0];
    EXPECT_EQ(b.role, "upstream");
    EXPECT_EQ(b.sign, "positive");
    // A symbol without a "kind" loads with an empty one; it is not an error.
    EXPECT_EQ(b.kind, "");
    ASSERT_TRUE(b.default_value);
    // The JSON holds the text " 2.5 ", so white space around the number is dropped before it is
    // read. A unit inside the text is refused, as the "2.5 m" row above shows.
    EXPECT_EQ(b.default_value->value, 2.5);
    EXPECT_EQ(b.default_value->unit, "m");
    ASSERT_TRUE(b.default_value->assumption);  // an empty text is still an assumption
    EXPECT_EQ(*b.default_value->assumption, "");
    // The 3 in "unless" is dropped and the text beside it is kept.
    EXPECT_EQ(b.default_value->unless, std::vector<std::string>{"x"});
    // A symbol that is not an object takes every default.
    EXPECT_EQ(f.symbols[3].role, "plain");
    EXPECT_EQ(f.symbols[3].sign, "any");

    ASSERT_EQ(f.forms.at("a").size(), 2u);
    const FormulaForm& f0 = f.forms.at("a")[0];
    EXPECT_FALSE(f0.alt);  // a text is no tree
    // "variants": 4 is not a list and counts as no variants, whereas "terms" that is not a list
    // fails the load.
    EXPECT_TRUE(f0.variants.empty());
    EXPECT_EQ(f0.bounded_terms.size(), 1u);
    const FormulaForm& f1 = f.forms.at("a")[1];
    // Must stop the test here when it fails, since the next line reads through the optional.
    ASSERT_TRUE(f1.alt);
    EXPECT_EQ(f1.alt->a, 2.0);
    EXPECT_EQ(f1.variants.size(), 2u);
    EXPECT_EQ(f1.terms.size(), 1u);
    EXPECT_EQ(f.forms.at("b").size(), 1u);  // the later "b" wins

    // The number between the two texts is dropped, and the texts keep their order.
    EXPECT_EQ(f.assumptions, (std::vector<std::string>{"one", "three"}));
    // The JSON member is "requires", a word that C++20 reserves as a keyword, so the field has
    // another name.
    EXPECT_EQ(f.requires_tags, std::vector<std::string>{"steady_state"});
    EXPECT_EQ(f.excludes, std::vector<std::string>{"x"});
    EXPECT_EQ(f.examples, std::vector<std::string>{"e"});
    EXPECT_FALSE(f.dimensions_consistent);  // only JSON true sets it
    EXPECT_EQ(f.residual_terms.size(), 1u);
    EXPECT_TRUE(f.residual_bounded.empty());
}

// Covers the two ways to write a default, as a JSON number and as a JSON string, including values
// too large for a double.
TEST(FormulaRecords, DefaultValues) {
    struct Case {
        // Raw JSON text that is pasted into the record: 2 becomes a JSON number, while a value
        // with escaped quotes becomes a JSON string.
        const char* value;
        double expected;
    };
    const Case cases[] = {
        {"2", 2.0},           {"\"-1.5e3\"", -1500.0}, {"\"+.5\"", 0.5},  {"\"5.\"", 5.0},
        {"\"\\u00a0 7 \"", 7.0}, {"1e999", 0.0},          {"\"1e999\"", HUGE_VAL}, {"\"-Infinity\"", -HUGE_VAL},
    };
    for (const Case& c : cases) {
        const Formula f = test::formula_of(std::string(R"({"symbols": {"a": {"default": {"value": )") + c.value +
                                           R"(}}}, "order": ["a"], "forms": {}, "residual_terms": [],
                                              "residual_bounded": []})");
        // This check and the next must end the test on failure, because the lines after them index
        // the symbols and read through the optional.
        ASSERT_EQ(f.symbols.size(), 1u) << c.value;
        ASSERT_TRUE(f.symbols[0].default_value) << c.value;
        EXPECT_EQ(f.symbols[0].default_value->value, c.expected) << c.value;
        // No "assumption" member gives no assumption, unlike the empty text in the test above,
        // which counts as one.
        EXPECT_FALSE(f.symbols[0].default_value->assumption);
    }
    // NaN compares unequal to itself, so this value cannot be a row of the table, which uses
    // EXPECT_EQ.
    const Formula nan_default = test::formula_of(
        R"({"symbols": {"a": {"default": {"value": "nan"}}}, "order": ["a"], "forms": {}, "residual_terms": [], "residual_bounded": []})");
    EXPECT_TRUE(std::isnan(nan_default.symbols[0].default_value->value));
    // A default that is not an object is no default.
    const Formula none = test::formula_of(
        R"({"symbols": {"a": {"default": 3}}, "order": ["a"], "forms": {}, "residual_terms": [], "residual_bounded": []})");
    EXPECT_FALSE(none.symbols[0].default_value);
}

// The test model loads with its relations, each found by its key.
TEST(FormulaRecords, TestModelRelations) {
    const Formula* f = find_formula(test_model().pack, "newton_second_law");
    ASSERT_TRUE(f);
    // Checked before indexes 0 to 2 are read.
    ASSERT_EQ(f->symbols.size(), 3u);
    EXPECT_EQ(f->symbols[0].kind, "force");
    EXPECT_EQ(f->symbols[1].kind, "mass");
    EXPECT_EQ(f->symbols[2].kind, "acceleration");
    // Counts the targets that have forms, not the forms themselves, since the map is keyed by
    // target and holds a list for each.
    EXPECT_EQ(f->forms.size(), 3u);
    EXPECT_TRUE(f->dimensions_consistent);
    // For these relations the test asks just that the key is found; their contents are not looked
    // at.
    for (const char* key : {"weight", "projectile_height", "exponential_growth", "length_difference", "square_side",
                            "heating"})
        EXPECT_TRUE(find_formula(test_model().pack, key)) << key;
}

}  // namespace
}  // namespace qv
