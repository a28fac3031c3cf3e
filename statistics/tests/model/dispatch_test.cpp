// Selecting a procedure by key and filling its parameters.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../support.h"
#include "stats_model/dispatch.h"

namespace qv::stats {
namespace {

using namespace testing;

// The lookup neither trims nor folds case: "mean" finds its entry, while a capital, a space at
// either end or a plural "s" gives a null pointer.
TEST(Dispatch, KeysMatchExactly) {
    EXPECT_NE(find_procedure_entry("mean"), nullptr);
    EXPECT_EQ(find_procedure_entry("mean")->key, "mean");
    // The key that names its own length has 32 characters, one more than the 31 that
    // TableIsWellFormed allows.
    for (const char* key : {"", "Mean", "MEAN", "mean ", " mean", "means", "no_such_procedure",
                            "a_key_that_is_thirty_two_chars_x", "an_even_longer_key_of_many_characters_indeed"})
        EXPECT_EQ(find_procedure_entry(key), nullptr) << key;
}

TEST(Dispatch, TableIsWellFormed) {
    std::set<std::string_view> keys;
    for (const ProcedureEntry& e : procedure_entries()) {
        // insert() reports false for a key already in the set. With two entries of one key, a
        // lookup could return only one of them.
        EXPECT_TRUE(keys.insert(e.key).second) << "repeated key " << e.key;
        EXPECT_GE(e.key.size(), 4u) << e.key;
        EXPECT_LE(e.key.size(), 31u) << e.key;
        EXPECT_EQ(e.arity, e.params.size()) << e.key;
        // Addresses are compared, so the lookup must return the table's own entry and not an equal
        // copy.
        EXPECT_EQ(find_procedure_entry(e.key), &e) << e.key;
        std::set<std::string_view> symbols;
        for (const ProcedureParam& p : e.params) EXPECT_TRUE(symbols.insert(p.symbol).second) << e.key << " " << p.symbol;
    }
}

// A known key is still not handled when a required input is absent: the third case gives y, but
// "mean" needs x.
TEST(Dispatch, UnknownKeysAndMissingInputsAreNotHandled) {
    const ProcedureInputs x = inputs({{"x", CoercedInput::vector({1.0, 2.0})}});
    EXPECT_EQ(dispatch_procedure("", x).kind, ProcedureAnswer::Kind::NotHandled);
    EXPECT_EQ(dispatch_procedure("Mean", x).kind, ProcedureAnswer::Kind::NotHandled);
    EXPECT_EQ(dispatch_procedure("mean", inputs({{"y", CoercedInput::vector({1.0})}})).kind,
              ProcedureAnswer::Kind::NotHandled);
}

// Lends only its signature of five arguments to the entry below; that test fills the arguments and
// never runs the body.
PyResult five(PyValue, PyValue, PyValue, PyValue, PyValue) { return D({}); }

TEST(Dispatch, ArgumentsTakeDefaultsOfTheirKind) {
    const ProcedureEntry e = entry<&five>(
        "test", {req("x"), opt_str("alternative", "two-sided"), opt_float("p", 0.5), opt_none("g3"), req("n")});
    // The inputs come in another order than the parameters, with one too many. The arguments
    // follow the parameters: x is at 0, n at 4, and "extra" gets no place, which leaves five.
    std::optional<std::vector<PyValue>> args =
        procedure_arguments(e, inputs({{"n", CoercedInput::integer(3)}, {"x", CoercedInput::vector({1.5})},
                                       {"extra", CoercedInput::number(9.0)}}));
    ASSERT_TRUE(args.has_value());
    ASSERT_EQ(args->size(), 5u);
    EXPECT_EQ(repr((*args)[0]), "[1.5]");
    EXPECT_EQ(repr((*args)[1]), "'two-sided'");
    EXPECT_TRUE((*args)[2].is(Tag::Float));  // the Float 0.5, not an Int
    EXPECT_EQ((*args)[2].as_float(), 0.5);
    EXPECT_TRUE((*args)[3].is(Tag::None));
    EXPECT_TRUE((*args)[4].is(Tag::Int));

    // n is required and has no default, so there is no argument list at all, rather than a shorter
    // one.
    EXPECT_FALSE(procedure_arguments(e, inputs({{"x", CoercedInput::vector({1.5})}})).has_value());
}

// The parameters and their defaults are read from the model data's inputs.
TEST(Dispatch, DefaultsComeFromTheModelData) {
    const struct {
        const char* key;
        const char* symbol;
        const char* want;  // repr of the default; "required" for none
    } cases[] = {
        {"t_test_one_sample", "mu0", "required"},
        {"t_test_one_sample", "alternative", "'two-sided'"},
        {"percentile", "method", "'linear'"},
        {"levene_test", "center", "'median'"},
        {"sample_size_proportion", "p", "0.5"},
        {"one_way_anova", "g3", "None"},
        {"exponential_reliability", "mtbf", "None"},
    };
    for (const auto& c : cases) {
        const ProcedureEntry* e = find_procedure_entry(c.key);
        ASSERT_NE(e, nullptr) << c.key;
        const ProcedureParam* found = nullptr;
        for (const ProcedureParam& p : e->params)
            if (p.symbol == c.symbol) found = &p;
        ASSERT_NE(found, nullptr) << c.key << " " << c.symbol;
        // required() is asked first, so default_value() is read only where a default exists.
        EXPECT_EQ(found->required() ? std::string("required") : repr(found->default_value()), c.want)
            << c.key << " " << c.symbol;
    }
}

TEST(Dispatch, WorkedExampleThroughTheSolver) {
    ProcedureAnswer a = dispatch_procedure("mean", inputs({{"x", CoercedInput::vector({2, 4, 9})}}));
    ASSERT_EQ(a.kind, ProcedureAnswer::Kind::Solved);
    EXPECT_EQ(a.residual, 0.0);
    std::string text;
    for (const OutputValue& o : a.outputs) text += o.name + "=" + json::write(o.value) + " ";
    // 2 + 4 + 9 = 15 and 15 / 3 = 5. The Floats keep their ".0" and the count is an Int; the loop
    // leaves the space at the end.
    EXPECT_EQ(text, "mean=5.0 n=3 sum=15.0 ");

    // An empty list is an input that is present, so this is refused as InvalidInput with a
    // message, unlike a missing x, which is NotHandled.
    a = dispatch_procedure("mean", inputs({{"x", CoercedInput::vector({})}}));
    EXPECT_EQ(a.kind, ProcedureAnswer::Kind::InvalidInput);
    EXPECT_EQ(a.message, "the sample needs at least 1 values");
}

}  // namespace
}  // namespace qv::stats
