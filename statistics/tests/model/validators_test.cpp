// The shared input checks: results, messages, the order of the tests and
// the work steps they spend.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../support.h"
#include "runtime/budget.h"
#include "validate/validators.h"

namespace qv::stats {
namespace {

using namespace testing;

// NaN compares false with every number, so a check written as "refuse when x <= 0" would let it
// through. The NaN rows in the tests below are there to catch that.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Equal in value to 0.5, yet the readers tested with it refuse it: they go by the type of the
// value, not only by its size.
PyValue half() { return make_fraction(Rational::from_i64(1, 2)); }
// 10 to the power 400, an exact integer beyond the largest double (about 1.8e308). It reaches the
// conversion to Float and fails there with an Overflow error, not with a validator's message.
PyValue big() { return make_bigint(*ExactInt::from_decimal("1" + std::string(400, '0'))); }
PyValue floats(size_t n, double x) { return make_float_list(std::vector<double>(n, x)); }

// run delays the call until run_cases reaches the row. expected is the text outcome() gives: "ok:
// " and the result for a success, otherwise the error as text.
struct Case {
    const char* what;
    std::function<PyResult()> run;
    std::string expected;
};

// A failing row is reported under its label and the remaining rows still run.
void run_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(outcome(c.run()), c.expected) << c.what;
}

TEST(ScalarChecks, WholeNumbers) {
    // One message serves both a wrong type and a value below the minimum. NaN and infinity do not
    // get it: they fail in the conversion to an integer, with the errors shown in their rows.
    const std::string n_msg = value_msg("n must be a whole number >= 1");
    // The inner lambda captures v by value because it runs later, when the parameter of the outer
    // one is gone. The other small case builders in these tests do the same.
    auto n1 = [](PyValue v) { return [v] { return check_whole_number(v, S("n"), I(1)); }; };
    // The result is an Int even when a Float came in. 1e20 is above the 64-bit limit of about
    // 9.2e18, so its row shows that no fixed-width integer is in the way. True is refused although
    // it equals 1, and -0.0 counts as 0, below the minimum of 1.
    run_cases({
        {"Float 3.0 continues as Int 3", n1(F(3.0)), "ok: 3"},
        {"Int 7", n1(I(7)), "ok: 7"},
        {"2.5", n1(F(2.5)), n_msg},
        {"True", n1(B(true)), n_msg},
        {"Str 3", n1(S("3")), n_msg},
        {"Fraction", n1(half()), n_msg},
        {"None", n1(None()), n_msg},
        {"0 below minimum 1", n1(I(0)), n_msg},
        {"-0.0 below minimum 1", n1(F(-0.0)), n_msg},
        {"0 with minimum 0", [] { return check_whole_number(I(0), S("k"), I(0)); }, "ok: 0"},
        {"-1 with minimum 0", [] { return check_whole_number(I(-1), S("x"), I(0)); },
         value_msg("x must be a whole number >= 0")},
        {"NaN", n1(F(kNaN)), value_msg("cannot convert float NaN to integer")},
        {"infinity", n1(F(kInf)), "Overflow: "},
        {"huge Float stays exact", n1(F(1e20)), "ok: 100000000000000000000"},
    });
}

TEST(ScalarChecks, Probabilities) {
    const std::string strict = value_msg("p must be a probability strictly between 0 and 1");
    const std::string closed = value_msg("p must be a probability between 0 and 1");
    // s chooses between the open interval (true) and the closed one (false); the two have
    // different messages.
    auto p = [](PyValue v, bool s) { return [v, s] { return check_probability(v, S("p"), B(s)); }; };
    // Success gives a Float, so Int 0 comes back as 0.0. Unlike the whole number check, this one
    // takes True, as 1.0: it passes the closed range and fails the strict one because of its
    // value, not its type.
    run_cases({
        {"0 strict", p(I(0), true), strict},
        {"1 strict", p(I(1), true), strict},
        {"0.0 strict", p(F(0.0), true), strict},
        {"1.0 strict", p(F(1.0), true), strict},
        {"0.5 strict", p(F(0.5), true), "ok: 0.5"},
        {"0 closed", p(I(0), false), "ok: 0.0"},
        {"1 closed", p(I(1), false), "ok: 1.0"},
        {"1.5 closed", p(F(1.5), false), closed},
        {"True closed", p(B(true), false), "ok: 1.0"},
        {"True strict", p(B(true), true), strict},
        {"NaN strict", p(F(kNaN), true), strict},
        {"NaN closed", p(F(kNaN), false), closed},
        {"inf closed", p(F(kInf), false), closed},
        {"-inf strict", p(F(-kInf), true), strict},
        {"a Str", p(S("0.5"), true), strict},
        {"a Fraction", p(half(), false), closed},
    });
}

TEST(ScalarChecks, PositiveConfidenceAlternative) {
    const std::string sigma = value_msg("sigma must be a positive number");
    const std::string conf = value_msg("the confidence level must be strictly between 0 and 1 (for example 0.95)");
    const std::string alt = value_msg("alternative must be two-sided, greater or less");
    auto pos = [](PyValue v) { return [v] { return check_positive(v, S("sigma")); }; };
    auto cf = [](PyValue v) { return [v] { return check_confidence(v); }; };
    auto al = [](PyValue v) { return [v] { return check_alternative(v); }; };
    // Infinity is refused with the ordinary message, while the huge integer fails earlier, on its
    // way to Float. A confidence level is a fraction, so 95 is refused. The alternative must match
    // exactly, capitals and hyphen included, and a good one gives None: that check returns nothing
    // to carry on with.
    run_cases({
        {"0", pos(I(0)), sigma},
        {"-0.0", pos(F(-0.0)), sigma},
        {"1e-300", pos(F(1e-300)), "ok: 1e-300"},
        {"NaN", pos(F(kNaN)), sigma},
        {"inf", pos(F(kInf)), sigma},
        {"-inf", pos(F(-kInf)), sigma},
        {"Int 5 becomes Float", pos(I(5)), "ok: 5.0"},
        {"huge BigInt", pos(big()), "Overflow: "},
        {"0.95", cf(F(0.95)), "ok: 0.95"},
        {"95", cf(I(95)), conf},
        {"1", cf(I(1)), conf},
        {"0", cf(I(0)), conf},
        {"NaN", cf(F(kNaN)), conf},
        {"None", cf(None()), conf},
        {"two-sided", al(S("two-sided")), "ok: None"},
        {"greater", al(S("greater")), "ok: None"},
        {"less", al(S("less")), "ok: None"},
        {"Greater", al(S("Greater")), alt},
        {"two sided", al(S("two sided")), alt},
        {"empty", al(S("")), alt},
        {"None", al(None()), alt},
    });
}

TEST(ListReaders, FiniteNumbersAndLengths) {
    // The name passed in, here "data", opens the message. check_all_positive takes no name, yet
    // its row for a non-number expects this same text.
    const std::string data = value_msg("data must contain finite numbers only");
    auto fin = [](PyValue v) { return [v] { return parse_finite_numbers(v, S("data")); }; };
    // Bools count as numbers here and come back as 1.0. A Str is refused with the message even as
    // the whole input, whereas a Float in place of a list is a Type error, because it cannot be
    // iterated at all. check_all_positive hands back the numbers; check_min_length gives None.
    run_cases({
        {"List with a Bool", fin(L({I(1), F(2.5), B(true)})), "ok: [1.0, 2.5, 1.0]"},
        {"Tuple", fin(T({I(1), I(2)})), "ok: [1.0, 2.0]"},
        {"empty", fin(L({})), "ok: []"},
        {"a Str item", fin(L({I(1), S("2")})), data},
        {"NaN", fin(L({F(kNaN)})), data},
        {"infinity", fin(L({F(1.0), F(-kInf)})), data},
        {"Fraction", fin(L({half()})), data},
        {"None", fin(L({None()})), data},
        {"nested List", fin(L({L({F(1.0)})})), data},
        {"a Str input", fin(S("12")), data},
        {"not iterable", fin(F(3.0)), "Type: object is not iterable"},
        {"huge BigInt item", fin(L({big()})), "Overflow: "},
        {"too short", [] { return check_min_length(Floats({1.0}), I(2), S("the sample")); },
         value_msg("the sample needs at least 2 values")},
        {"long enough", [] { return check_min_length(Floats({1.0}), I(1), S("the sample")); }, "ok: None"},
        {"no length", [] { return check_min_length(F(1.0), I(1), S("the sample")); }, "Type: object has no len()"},
        {"zero is not positive", [] { return check_all_positive(Floats({1.0, 0.0})); },
         value_msg("all values must be positive")},
        {"positive", [] { return check_all_positive(Floats({2.0, 0.5})); }, "ok: [2.0, 0.5]"},
        {"positive needs numbers", [] { return check_all_positive(L({S("a")})); }, data},
    });
}

// A List the caller still holds is left as it was; one that nothing else
// holds is read in place and becomes the result.
TEST(ListReaders, FiniteNumbersCopyOnlyAListHeldElsewhere) {
    // kept stays alive through the call, so the list has a second holder and must not be changed.
    const PyValue kept = L({I(1), F(2.5)});
    PyResult copied = parse_finite_numbers(kept, S("data"));
    ASSERT_TRUE(copied.ok());
    // Different boxes mean that a new list was made.
    EXPECT_NE(copied.value().box(), kept.box());
    // The result holds Floats, so an Int still in first place shows that the conversion was not
    // written into the caller's list.
    EXPECT_TRUE(kept.list_items()[0].is(Tag::Int));
    EXPECT_EQ(repr(copied.value()), "[1.0, 2.5]");

    PyValue alone = L({I(1), B(true), F(2.5)});
    // Taken before the move, since alone gives up its list there. The pointer serves for comparing
    // identity and is not dereferenced.
    const Shared* box = alone.box();
    // std::move is what makes the reader the sole holder. Passing alone by copy would leave two
    // holders and bring the copying path back.
    PyResult taken = parse_finite_numbers(std::move(alone), S("data"));
    ASSERT_TRUE(taken.ok());
    EXPECT_EQ(taken.value().box(), box);
    EXPECT_EQ(repr(taken.value()), "[1.0, 1.0, 2.5]");

    // The list is given away here, so the failure is all that can be checked, not what became of
    // its items.
    PyValue bad = L({I(1), S("2")});
    EXPECT_FALSE(parse_finite_numbers(std::move(bad), S("data")).ok());
}

TEST(ListReaders, GroupsAndPairs) {
    // None marks a group that was not given, while an empty list is a group and counts towards the
    // two required. In the "unequal before short" row, 3 values meet 2 with a minimum of 3: both
    // faults are present and the unequal lengths are reported.
    run_cases({
        {"one group", [] { return parse_groups(T({L({I(1), I(2)}), None(), None(), None(), None()})); },
         value_msg("at least two groups are required")},
        {"an empty group counts", [] { return parse_groups(T({L({I(1), I(2)}), L({}), None(), None(), None()})); },
         "ok: [[1.0, 2.0], []]"},
        {"a bad group", [] { return parse_groups(T({L({I(1), I(2)}), L({I(3), S("x")}), None(), None(), None()})); },
         value_msg("each group must contain finite numbers only")},
        {"unequal before short",
         [] { return parse_paired(Floats({1, 2, 3}), Floats({1, 2}), I(3)); },
         value_msg("x and y must have the same number of values (paired data)")},
        {"too few pairs", [] { return parse_paired(Floats({1}), Floats({2}), I(3)); },
         value_msg("the paired data needs at least 3 values")},
        {"pairs", [] { return parse_paired(L({I(1), I(2)}), Floats({3, 4}), I(2)); }, "ok: ([1.0, 2.0], [3.0, 4.0])"},
        {"bad y", [] { return parse_paired(Floats({1}), L({None()}), I(1)); },
         value_msg("y must contain finite numbers only")},
    });
}

TEST(TableReaders, ShapesAndCells) {
    const std::string rect = value_msg("the table must be rectangular");
    // The minimum of 2 rows and 2 columns is fixed here, so the narrow and one-row tables fail on
    // size, and the ragged one before that on shape.
    auto tab = [](PyValue v) { return [v] { return parse_table(v, S("the table"), I(2), I(2)); }; };
    const std::string two = value_msg("a 2 x 2 table is required");
    const std::string counts = value_msg("counts must be whole numbers >= 0");
    auto t22 = [](PyValue v) { return [v] { return parse_2x2_table(v); }; };
    // n is the subgroup size, that is the number of columns; there are two subgroups in each case,
    // one of 1.0 and one of 2.0.
    auto sub = [](size_t n) {
        return [n] { return parse_subgroups(L({floats(n, 1.0), floats(n, 2.0)})); };
    };
    // A 2 x 2 table that is too small gets the general size message, and one that is too large
    // gets "a 2 x 2 table is required". Its cells come back as whole numbers, 1.0 as 1. For
    // subgroups, size 1 falls under the table's own minimum and 11 over the upper limit, and a
    // success returns the table together with the size.
    run_cases({
        {"empty", tab(L({})), rect},
        {"None", tab(None()), rect},
        {"ragged", tab(L({Floats({1, 2}), Floats({3})})), rect},
        {"too narrow", tab(L({Floats({1}), Floats({2})})), value_msg("the table needs at least 2 rows and 2 columns")},
        {"one row", tab(L({Floats({1, 2})})), value_msg("the table needs at least 2 rows and 2 columns")},
        {"bad cell", tab(L({Floats({1, 2}), Floats({3, kNaN})})), value_msg("the table must contain finite numbers only")},
        {"a number for a row", tab(L({F(1.0), F(2.0)})), "Type: object has no len()"},
        {"good", tab(L({L({I(1), I(2)}), L({I(3), I(4)})})), "ok: [[1.0, 2.0], [3.0, 4.0]]"},
        {"2x2 of Ints", t22(L({Floats({1, 2}), Floats({3, 4})})), "ok: [[1, 2], [3, 4]]"},
        {"3 rows", t22(L({Floats({1, 2}), Floats({3, 4}), Floats({5, 6})})), two},
        {"3 columns", t22(L({Floats({1, 2, 3}), Floats({4, 5, 6})})), two},
        {"fractional count", t22(L({Floats({1.5, 2}), Floats({3, 4})})), counts},
        {"negative count", t22(L({Floats({-1, 2}), Floats({3, 4})})), counts},
        {"2x2 too small", t22(L({Floats({1}), Floats({2})})),
         value_msg("the 2 x 2 table needs at least 2 rows and 2 columns")},
        {"subgroups of 10", sub(10), "ok: ([[1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0], "
                                      "[2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0]], 10)"},
        {"subgroups of 11", sub(11), value_msg("subgroup sizes from 2 to 10 are supported")},
        {"subgroups of 1", sub(1), value_msg("the subgroup table needs at least 2 rows and 2 columns")},
    });
}

TEST(CompoundChecks, CountsAndProbabilities) {
    // Twenty components is the most that is accepted, so these two lists stand on either side of
    // the limit.
    std::vector<PyValue> twenty(20, F(0.5)), twenty_one(21, F(0.5));
    std::vector<PyValue> bad_21 = twenty_one;
    // Gives the list two faults at once, 21 items and one above 1, to show that the range is
    // tested before the count.
    bad_21[3] = F(1.5);
    // Several rows carry two faults to fix which is reported. With x = 6 and n = 0, n is refused
    // before the two are compared; with 100001 trials and k = 200000, the limit on trials comes
    // before k. The limit itself, 100000, passes. Successful checks return all their inputs in
    // converted form, so Int 3 for lambda comes back as 3.0.
    run_cases({
        {"x = n", [] { return check_successes(I(5), I(5)); }, "ok: (5, 5)"},
        {"x > n", [] { return check_successes(I(6), I(5)); }, value_msg("the number of successes x cannot exceed n")},
        {"n = 0 first", [] { return check_successes(I(6), I(0)); }, value_msg("n must be a whole number >= 1")},
        {"x = -1", [] { return check_successes(I(-1), I(5)); }, value_msg("x must be a whole number >= 0")},
        {"Floats become Ints", [] { return check_successes(F(3.0), F(10.0)); }, "ok: (3, 10)"},
        {"no trials", [] { return check_binomial_trials(I(0), I(0), F(0.5)); }, value_msg("n must be a whole number >= 1")},
        {"100000 trials", [] { return check_binomial_trials(I(100000), I(3), F(0.5)); }, "ok: (100000, 3, 0.5)"},
        {"100001 trials", [] { return check_binomial_trials(I(100001), I(3), F(0.5)); },
         value_msg("n must be at most 100000 trials")},
        {"trials limit before k", [] { return check_binomial_trials(I(100001), I(200000), F(0.5)); },
         value_msg("n must be at most 100000 trials")},
        {"k > n", [] { return check_binomial_trials(I(10), I(11), F(0.5)); },
         value_msg("k cannot exceed the number of trials n")},
        {"p = 0", [] { return check_binomial_trials(I(10), I(1), I(0)); },
         value_msg("p must be a probability strictly between 0 and 1")},
        {"p = 1", [] { return check_binomial_trials(I(10), I(1), F(1.0)); },
         value_msg("p must be a probability strictly between 0 and 1")},
        {"lambda 0", [] { return check_poisson_inputs(I(0), I(1)); }, value_msg("lambda must be a positive number")},
        {"k 2.5", [] { return check_poisson_inputs(F(3.0), F(2.5)); }, value_msg("k must be a whole number >= 0")},
        {"poisson", [] { return check_poisson_inputs(I(3), I(0)); }, "ok: (3.0, 0)"},
        {"reliabilities", [] { return parse_reliabilities(Floats({0.9, 0.95})); }, "ok: [0.9, 0.95]"},
        {"0 and 1", [] { return parse_reliabilities(L({I(0), I(1)})); }, "ok: [0.0, 1.0]"},
        {"1.2", [] { return parse_reliabilities(Floats({1.2})); }, value_msg("each reliability must be between 0 and 1")},
        {"20 pass", [twenty] { return parse_reliabilities(make_list(twenty)); },
         "ok: [" + [] { std::string s; for (int i = 0; i < 20; ++i) s += i ? ", 0.5" : "0.5"; return s; }() + "]"},
        {"21 fail", [twenty_one] { return parse_reliabilities(make_list(twenty_one)); }, value_msg("at most 20 components")},
        {"range before count", [bad_21] { return parse_reliabilities(make_list(bad_21)); },
         value_msg("each reliability must be between 0 and 1")},
        {"not numbers", [] { return parse_reliabilities(L({S("a")})); },
         value_msg("component reliabilities must contain finite numbers only")},
    });
}

TEST(CompoundChecks, EffectsMeansRatesAndSurvival) {
    const std::string opposite = value_msg("the effect size has the opposite sign of the one-sided alternative");
    const std::string nonzero = value_msg("the effect size must be a non-zero number");
    const std::string either = value_msg("give either the rate or the mean (not both)");
    // check_effect_size returns alpha, not the effect. The z row is (52 - 50) / (10 / sqrt(25)) =
    // 2 / 2 = 1.0, and a mean of 4 gives the rate 1 / 4 = 0.25. In the row with x = "a", sigma and
    // n are bad as well, but the subtraction fails first. Likewise the bad event 2 is reported
    // ahead of the negative time.
    run_cases({
        {"greater", [] { return check_effect_size(F(0.5), F(0.05), S("greater")); }, "ok: 0.05"},
        {"negative greater", [] { return check_effect_size(F(-0.5), F(0.05), S("greater")); }, opposite},
        {"positive less", [] { return check_effect_size(F(0.5), F(0.05), S("less")); }, opposite},
        {"two-sided either sign", [] { return check_effect_size(F(-0.5), F(0.05), S("two-sided")); }, "ok: 0.05"},
        {"zero effect", [] { return check_effect_size(I(0), F(0.05), S("two-sided")); }, nonzero},
        {"NaN effect", [] { return check_effect_size(F(kNaN), F(0.05), S("less")); }, nonzero},
        {"alternative first", [] { return check_effect_size(I(0), F(0.05), S("both")); },
         value_msg("alternative must be two-sided, greater or less")},
        {"alpha 1", [] { return check_effect_size(F(0.5), I(1), S("two-sided")); },
         value_msg("alpha must be a probability strictly between 0 and 1")},
        {"effect not a number", [] { return check_effect_size(S("big"), F(0.05), S("two-sided")); },
         "Type: a number is required"},
        {"z of a mean", [] { return sample_mean_z(I(52), I(50), I(10), I(25)); }, "ok: 1.0"},
        {"sigma 0", [] { return sample_mean_z(I(52), I(50), I(0), I(25)); }, value_msg("sigma must be a positive number")},
        {"n 0", [] { return sample_mean_z(I(52), I(50), I(10), I(0)); }, value_msg("n must be a whole number >= 1")},
        {"x not a number first", [] { return sample_mean_z(S("a"), I(50), I(0), I(0)); }, "Type: unsupported operand for -"},
        {"rate", [] { return parse_rate_or_mean(I(2), None()); }, "ok: 2.0"},
        {"mean", [] { return parse_rate_or_mean(None(), I(4)); }, "ok: 0.25"},
        {"neither", [] { return parse_rate_or_mean(None(), None()); }, either},
        {"both", [] { return parse_rate_or_mean(I(1), I(1)); }, either},
        {"mean 0", [] { return parse_rate_or_mean(None(), I(0)); }, value_msg("the mean must be a positive number")},
        {"rate -1", [] { return parse_rate_or_mean(I(-1), None()); }, value_msg("the rate must be a positive number")},
        {"survival", [] { return parse_survival_data(L({I(5), I(8)}), L({I(1), I(0)})); }, "ok: ([5.0, 8.0], [1.0, 0.0])"},
        {"one event short", [] { return parse_survival_data(L({I(5), I(8)}), L({I(1)})); },
         value_msg("give one event indicator per time")},
        {"event 2", [] { return parse_survival_data(L({I(5), I(8)}), L({I(1), I(2)})); },
         value_msg("event indicators must be 1 (event) or 0 (censored)")},
        {"negative time", [] { return parse_survival_data(L({I(-1), I(8)}), L({I(1), I(0)})); },
         value_msg("times must be >= 0")},
        {"events before times", [] { return parse_survival_data(L({I(-1), I(8)}), L({I(2), I(0)})); },
         value_msg("event indicators must be 1 (event) or 0 (censored)")},
        {"bad times", [] { return parse_survival_data(L({S("x")}), L({I(1)})); },
         value_msg("times must contain finite numbers only")},
    });
}

// Steps spent by calls that succeed: every < and <= counts one.
TEST(Validators, WorkSteps) {
    // steps is the exact cost expected of one call, so adding or removing a comparison in a
    // validator shows up here even when its results stay the same.
    struct StepCase {
        const char* what;
        std::function<PyResult()> run;
        uint64_t steps;
    };
    // The costs of compound checks add up from their parts. Binomial: n 1, trials limit 1, k 1, k
    // against n 1, strict p 2, in all 6. Reliabilities: 2 for each of two values and 1 for the
    // count, in all 5. The 2 x 2 table: 2 for its size and 1 for each of four cells, in all 6. A
    // one-sided effect costs one more than a two-sided one, for the sign test.
    const std::vector<StepCase> cases = {
        {"whole number", [] { return check_whole_number(I(3), S("n"), I(1)); }, 1},
        {"strict probability", [] { return check_probability(F(0.5), S("p"), B(true)); }, 2},
        {"positive", [] { return check_positive(F(2.0), S("sigma")); }, 1},
        {"confidence", [] { return check_confidence(F(0.95)); }, 2},
        {"alternative", [] { return check_alternative(S("less")); }, 0},
        {"finite numbers", [] { return parse_finite_numbers(Floats({1, 2, 3}), S("data")); }, 0},
        {"min length", [] { return check_min_length(Floats({1, 2, 3}), I(2), S("x")); }, 1},
        {"all positive", [] { return check_all_positive(Floats({1, 2, 3})); }, 3},
        {"groups", [] { return parse_groups(T({Floats({1}), Floats({2}), None()})); }, 1},
        {"paired", [] { return parse_paired(Floats({1, 2}), Floats({3, 4}), I(2)); }, 1},
        {"table", [] { return parse_table(L({Floats({1, 2}), Floats({3, 4})}), S("t"), I(2), I(2)); }, 2},
        {"2x2", [] { return parse_2x2_table(L({Floats({1, 2}), Floats({3, 4})})); }, 6},
        {"subgroups", [] { return parse_subgroups(L({Floats({1, 2}), Floats({3, 4})})); }, 3},
        {"successes", [] { return check_successes(I(3), I(5)); }, 3},
        {"binomial", [] { return check_binomial_trials(I(10), I(3), F(0.4)); }, 6},
        {"poisson", [] { return check_poisson_inputs(F(4.0), I(2)); }, 2},
        {"effect two-sided", [] { return check_effect_size(F(0.5), F(0.05), S("two-sided")); }, 2},
        {"effect one-sided", [] { return check_effect_size(F(0.5), F(0.05), S("greater")); }, 3},
        {"sample mean z", [] { return sample_mean_z(I(52), I(50), I(10), I(25)); }, 5},
        {"rate", [] { return parse_rate_or_mean(F(2.0), None()); }, 1},
        {"mean", [] { return parse_rate_or_mean(None(), F(4.0)); }, 2},
        {"survival", [] { return parse_survival_data(Floats({1, 2, 3}), Floats({1, 0, 1})); }, 3},
        {"reliabilities", [] { return parse_reliabilities(Floats({0.5, 0.9})); }, 5},
    };
    for (const StepCase& c : cases) {
        // The counter keeps running from case to case, so the cost is taken as a difference and
        // not as an absolute value.
        const uint64_t before = work_budget().steps;
        const PyResult r = c.run();
        // A call that fails may stop before its later comparisons, so its count would say nothing;
        // hence the fatal check before the steps are compared.
        ASSERT_TRUE(r.ok()) << c.what << ": " << outcome(r);
        EXPECT_EQ(work_budget().steps - before, c.steps) << c.what;
    }
}

// Under a spent step limit a validator fails with the runtime's error, not a message.
TEST(Validators, StepLimitPassesThrough) {
    // The limit must be in place before the call and stay in scope through it. 2.0 is a valid
    // sigma that costs one step, so with a limit of 0 the failure can come only from the budget
    // and not from the value.
    ScopedWorkLimit limit(0);
    EXPECT_EQ(outcome(check_positive(F(2.0), S("sigma"))), "Unsupported: work limit");
    // The limit object records the cut as well, so a caller can tell it from an ordinary refusal
    // without reading the error text.
    EXPECT_TRUE(limit.cut_short());
}

}  // namespace
}  // namespace qv::stats
