// The self-checking runner and the residual of two results.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "../support.h"
#include "json/json.h"
#include "stats_model/dispatch.h"
#include "stats_model/runner.h"

namespace qv::stats {
namespace {

using namespace testing;

// NaN compares unequal even to itself, so a NaN residual is checked with std::isnan or through its
// text, not with EXPECT_EQ on the double.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// ---- compare_results ----

TEST(CompareResults, ShapesTextsAndNumbers) {
    struct Case {
        const char* what;
        PyValue a, b;
        std::string expected;
    };
    // 10 to the power 400, far above the largest double (about 1.8e308), so it has no finite
    // double to be compared as.
    const PyValue huge = make_bigint(*ExactInt::from_decimal("1" + std::string(400, '0')));
    // A residual of 0 means agreement, and 1 stands for any mismatch of shape, kind, text or key
    // order. Two numbers give their difference over the larger magnitude: 100 and 101 give 1/101,
    // and 1 and -1 give 2, so 1 is not the upper bound. 1e-20 and 2e-20 would give 0.5, but their
    // difference lies within the absolute tolerance and counts as 0.
    const Case cases[] = {
        {"equal Dicts", D({{"m", F(2.5)}, {"n", I(3)}}), D({{"m", F(2.5)}, {"n", I(3)}}), "ok: 0.0"},
        {"Float against Int", F(3.0), I(3), "ok: 0.0"},
        {"Bool against Float", B(true), F(1.0), "ok: 0.0"},
        {"keys in another order", D({{"a", F(1)}, {"b", F(2)}}), D({{"b", F(2)}, {"a", F(1)}}), "ok: 1.0"},
        {"other keys", D({{"a", F(1)}}), D({{"b", F(1)}}), "ok: 1.0"},
        {"empty Dicts", D({}), D({}), "ok: 0.0"},
        {"Dict against List", D({}), L({}), "ok: 1.0"},
        {"List against number", L({F(1)}), F(1), "ok: 1.0"},
        {"List against Tuple", L({F(1), S("a")}), T({F(1), S("a")}), "ok: 0.0"},
        {"lengths differ", L({F(1)}), L({F(1), F(2)}), "ok: 1.0"},
        {"empty Lists", L({}), L({}), "ok: 0.0"},
        {"None and None", None(), None(), "ok: 0.0"},
        {"None and 0", None(), I(0), "ok: 1.0"},
        {"equal texts", S("yes"), S("yes"), "ok: 0.0"},
        {"different texts", S("yes"), S("no"), "ok: 1.0"},
        {"text against number", S("1"), F(1), "ok: 1.0"},
        {"tiny absolute difference", F(1e-20), F(2e-20), "ok: 0.0"},
        {"relative difference", F(100.0), F(101.0), "ok: " + repr(F(1.0 / 101.0))},
        {"opposite signs", F(1.0), F(-1.0), "ok: 2.0"},
        {"same infinities", F(kInf), F(kInf), "ok: 0.0"},
        {"opposite infinities", F(kInf), F(-kInf), "ok: 1.0"},
        {"NaN against NaN", F(kNaN), F(kNaN), "ok: 1.0"},
        {"NaN against a number", F(1.0), F(kNaN), "ok: 1.0"},
        {"complex numbers cannot be compared", PyValue::complex(1, 2), PyValue::complex(1, 2), "ok: 1.0"},
        {"worst leaf decides", D({{"a", L({F(1), F(100)})}, {"b", F(5)}}), D({{"a", L({F(1), F(101)})}, {"b", F(5)}}),
         "ok: " + repr(F(1.0 / 101.0))},
        {"an integer beyond the doubles is not caught", huge, F(1.0), "Overflow: "},
    };
    for (const Case& c : cases) EXPECT_EQ(outcome(compare_results(c.a, c.b)), c.expected) << c.what;
}

// The absolute tolerance is 1e-15 exactly: a looser one would let every
// result near zero pass the self-check whatever its second run gave.
TEST(CompareResults, AbsoluteToleranceIsOneEMinus15) {
    // The tolerance includes its bound: a difference of exactly 1e-15 is still agreement.
    EXPECT_EQ(outcome(compare_results(F(0.0), F(1e-15))), "ok: 0.0");
    // Past the tolerance the relative rule takes over, and against zero it gives 1 at any size:
    // 2e-15 / 2e-15.
    EXPECT_EQ(outcome(compare_results(F(0.0), F(2e-15))), "ok: 1.0");
    EXPECT_EQ(outcome(compare_results(F(1e-14), F(0.0))), "ok: 1.0");
    EXPECT_EQ(outcome(compare_results(F(1e-3), F(0.0))), "ok: 1.0");
    EXPECT_EQ(outcome(compare_results(F(1e-15), F(3e-15))), "ok: " + repr(F(std::fabs(1e-15 - 3e-15) / 3e-15)));
}

// This is the form the "check failed: residual" lines print. It differs from repr in dropping the
// ".0" of a whole number, and small values are written out in full: 1.5e-9 has eight zeros after
// the point.
TEST(ResidualText, ShortestWithoutExponent) {
    EXPECT_EQ(residual_text(1.0), "1");
    EXPECT_EQ(residual_text(0.0), "0");
    EXPECT_EQ(residual_text(1.5e-9), "0.0000000015");
    EXPECT_EQ(residual_text(2e-9), "0.000000002");
    EXPECT_EQ(residual_text(1.0 / 101.0), "0.009900990099009901");
    EXPECT_EQ(residual_text(kNaN), "NaN");
}

// ---- run_procedure_checked ----

// What the fake bodies saw and how often they ran, on this thread.
thread_local int g_calls = 0;
// The bodies are plain functions named as template arguments and cannot capture anything, so they
// report through these globals. run_with_debug resets g_calls but not g_seen, which a test clears
// itself before it counts entries.
thread_local std::vector<std::string> g_seen;

// A value error is how a body refuses its input. The "x: " in front is split off into the answer's
// input field.
PyResult rejecting(PyValue) {
    ++g_calls;
    return value_error("x: needs at least 2 values");
}
PyResult dividing(PyValue) {
    ++g_calls;
    return zero_division();
}
PyResult listing(PyValue) { return L({F(1.0)}); }
PyResult empty(PyValue) { return D({}); }
PyResult steady(PyValue x) {
    ++g_calls;
    g_seen.push_back(repr(x));
    return D({{"n", I(3)}, {"has", S("yes")}, {"v", L({F(1.5)})}});
}
// The second run returns a value 1 or 2 below the first.
PyResult drifting_1(PyValue) { return D({{"v", F(g_calls++ == 0 ? 1e9 : 1e9 - 1)}}); }
// The post-increment makes only the first call return 1e9, so g_calls must be 0 at the start. The
// residual is 2 / 1e9 = 2e-9 here and 1 / 1e9 = 1e-9 for drifting_1.
PyResult drifting_2(PyValue) { return D({{"v", F(g_calls++ == 0 ? 1e9 : 1e9 - 2)}}); }
// Succeeds on the first call after g_calls is reset and fails on every later one, so that only the
// checking run fails.
PyResult failing_twice(PyValue) {
    if (g_calls++ == 0) return D({{"v", F(1.0)}});
    return value_error("changed its mind");
}
PyResult recording(PyValue a, PyValue b, PyValue c, PyValue d) {
    g_seen.push_back(repr(a) + " " + repr(b) + " " + repr(c) + " " + repr(d));
    return D({});
}

// Makes the first run itself and hands over its result. The inputs and the entry go along because
// run_procedure_checked fetches the arguments again for the second run. The inputs must hold every
// required parameter.
ProcedureAnswer run_first(const ProcedureEntry& e, const ProcedureInputs& in) {
    std::optional<std::vector<PyValue>> args = procedure_arguments(e, in);
    EXPECT_TRUE(args.has_value());
    return run_procedure_checked(e.body(std::span<PyValue>(*args)), in, e);
}

// Runs with QV_DEBUG set to `debug` (or unset) and returns what went to stderr.
std::string run_with_debug(const char* debug, const ProcedureEntry& e, const ProcedureInputs& in,
                           ProcedureAnswer* answer = nullptr) {
    // A null pointer unsets the variable, while "" sets it to an empty text; the two behave
    // differently, as ResidualAtTheLimitIsQuiet shows.
    if (debug) setenv("QV_DEBUG", debug, 1);
    else unsetenv("QV_DEBUG");
    ::testing::internal::CaptureStderr();
    // Must come before the run: drifting_1, drifting_2 and failing_twice tell their first run from
    // the second by this count.
    g_calls = 0;
    ProcedureAnswer a = run_first(e, in);
    std::string err = ::testing::internal::GetCapturedStderr();
    // The environment belongs to the whole process, so the variable is removed again before the
    // next test.
    unsetenv("QV_DEBUG");
    if (answer) *answer = std::move(a);
    return err;
}

const ProcedureInputs kX = inputs({{"x", CoercedInput::vector({1.0, 2.0})}});

TEST(RunProcedureChecked, BadInputIsAnsweredOnceWithTheBodysMessage) {
    ProcedureAnswer a;
    EXPECT_EQ(run_with_debug("1", entry<&rejecting>("t", {req("x")}), kX, &a), "");
    EXPECT_EQ(a.kind, ProcedureAnswer::Kind::InvalidInput);
    // The message names the input it is about: the answer words it for x.
    EXPECT_EQ(a.input, "x");
    EXPECT_EQ(a.message, "needs at least 2 values");
    // A refusal ends the work: there is no result to check, so the body is not run a second time.
    EXPECT_EQ(g_calls, 1);
}

TEST(RunProcedureChecked, InternalFailuresAreNotHandled) {
    ProcedureAnswer a;
    // The failure is named on stderr only while QV_DEBUG is set; with it unset, the same failure
    // prints nothing.
    EXPECT_EQ(run_with_debug("1", entry<&dividing>("t", {req("x")}), kX, &a), "internal error: ZeroDivision\n");
    EXPECT_EQ(a.kind, ProcedureAnswer::Kind::NotHandled);
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(run_with_debug(nullptr, entry<&dividing>("t", {req("x")}), kX, &a), "");
    // A result that is not a Dict is no answer, and says nothing.
    EXPECT_EQ(run_with_debug("1", entry<&listing>("t", {req("x")}), kX, &a), "");
    EXPECT_EQ(a.kind, ProcedureAnswer::Kind::NotHandled);
}

TEST(RunProcedureChecked, OutputsInDictOrderWithResidual) {
    ProcedureAnswer a;
    EXPECT_EQ(run_with_debug("1", entry<&empty>("t", {req("x")}), kX, &a), "");
    EXPECT_EQ(a.kind, ProcedureAnswer::Kind::Solved);
    EXPECT_TRUE(a.outputs.empty());
    EXPECT_EQ(a.residual, 0.0);

    g_seen.clear();
    EXPECT_EQ(run_with_debug("1", entry<&steady>("t", {req("x")}), kX, &a), "");
    ASSERT_EQ(a.kind, ProcedureAnswer::Kind::Solved);
    ASSERT_EQ(a.outputs.size(), 3u);
    EXPECT_EQ(a.outputs[0].name, "n");
    EXPECT_EQ(json::write(a.outputs[0].value), "3");
    EXPECT_EQ(a.outputs[1].name, "has");
    EXPECT_EQ(json::write(a.outputs[1].value), "\"yes\"");
    EXPECT_EQ(json::write(a.outputs[2].value), "[1.5]");
    EXPECT_EQ(a.residual, 0.0);
    // One call from run_first and one from the check; g_seen shows that both got the same x.
    EXPECT_EQ(g_calls, 2);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"[1.0, 2.0]", "[1.0, 2.0]"}));
}

// The limit is 1e-9 and includes its bound: drifting_1 lands exactly on it and prints nothing,
// drifting_2 at 2e-9 is reported. The report does not withhold the answer, which stays Solved and
// carries its residual.
TEST(RunProcedureChecked, ResidualAtTheLimitIsQuiet) {
    ProcedureAnswer a;
    EXPECT_EQ(run_with_debug("1", entry<&drifting_1>("t", {req("x")}), kX, &a), "");
    EXPECT_EQ(a.residual, 1e-9);
    EXPECT_EQ(run_with_debug("1", entry<&drifting_2>("t", {req("x")}), kX, &a),
              "check failed: residual 0.000000002\n");
    EXPECT_EQ(a.kind, ProcedureAnswer::Kind::Solved);
    EXPECT_EQ(a.residual, 2e-9);
    // An empty QV_DEBUG counts as set.
    EXPECT_EQ(run_with_debug("", entry<&drifting_2>("t", {req("x")}), kX, &a), "check failed: residual 0.000000002\n");
    EXPECT_EQ(run_with_debug(nullptr, entry<&drifting_2>("t", {req("x")}), kX, &a), "");
}

TEST(RunProcedureChecked, FailedSecondRunGivesNaN) {
    ProcedureAnswer a;
    // Two lines: the error of the second run, then the failed check, since a NaN residual does not
    // pass as within the limit.
    EXPECT_EQ(run_with_debug("1", entry<&failing_twice>("t", {req("x")}), kX, &a),
              "check error: Value(\"changed its mind\")\ncheck failed: residual NaN\n");
    EXPECT_EQ(a.kind, ProcedureAnswer::Kind::Solved);
    EXPECT_TRUE(std::isnan(a.residual));
    // The output of the first run is kept although the second gave none.
    ASSERT_EQ(a.outputs.size(), 1u);
}

TEST(RunProcedureChecked, SecondRunFetchesTheSameParameters) {
    const ProcedureEntry e = entry<&recording>(
        "t", {req("x"), opt_str("alternative", "two-sided"), opt_float("p", 0.5), opt_none("g3")});
    // "extra" is not a parameter; the optional ones are absent.
    const ProcedureInputs in = inputs({{"x", CoercedInput::number(2.0)}, {"extra", CoercedInput::text("e")}});
    g_seen.clear();
    ProcedureAnswer a;
    EXPECT_EQ(run_with_debug("1", e, in, &a), "");
    EXPECT_EQ(a.residual, 0.0);
    // One text for both runs: the second must fill in the same defaults as the first, and "extra"
    // must reach neither.
    const std::string expected = "2.0 'two-sided' 0.5 None";
    EXPECT_EQ(g_seen, (std::vector<std::string>{expected, expected}));

    g_seen.clear();
    const ProcedureInputs given = inputs({{"x", CoercedInput::vector({1.0})},
                                          {"alternative", CoercedInput::text("less")},
                                          {"p", CoercedInput::number(0.25)},
                                          {"g3", CoercedInput::vector({})}});
    EXPECT_EQ(run_with_debug("1", e, given, &a), "");
    // A given value replaces its default, and an empty list counts as given: g3 arrives as [] and
    // not as None.
    const std::string stated = "[1.0] 'less' 0.25 []";
    EXPECT_EQ(g_seen, (std::vector<std::string>{stated, stated}));
}

}  // namespace
}  // namespace qv::stats
