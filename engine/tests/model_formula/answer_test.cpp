// Formula answers: the failure sentences, loss of significance, and the
// fields of a found value's answer.
#include <cmath>
#include <limits>

#include "model/solve.h"
#include "support.h"

namespace qv {
namespace {

using K = FormulaFailure::Kind;

// The shared ending of the sentences for inadmissible, missing and wrongly signed results, kept in
// one place so that their rows match. The InputSign sentences end differently. The "residual not
// finite" row in FoundValues spells the same words out in full, so a change of wording must be
// made there as well.
const char* kTail = "These inputs cannot all hold at once: check each value and its unit.";

// T (length, positive), n (number, nonnegative, described), q (no kind in
// the pack); residual T - L, so a value v passes when L = v.
Model model(bool consistent = true, std::string_view requires_list = "[]") {
    // Both arguments are spliced in as raw JSON, so requires_list must itself be the text of a
    // JSON array. The symbols stand as T, L, n, q, z in both lists, and later checks index them by
    // position. "forms" can stay empty because these tests hand a ready failure or found value to
    // the code under test instead of solving.
    return test::model_with(std::string(R"([{"key": "k", "name": "Kay", "equation": "T = L", "lhs": "T",
        "dimensions_consistent": )") + (consistent ? "true" : "false") + R"(, "requires": )" +
                            std::string(requires_list) + R"(, "assumptions": ["a1"],
        "order": ["T", "L", "n", "q", "z"],
        "symbols": {"T": {"kind": "length", "sign": "positive"}, "L": {"kind": "length"},
                    "n": {"kind": "number", "sign": "nonnegative", "desc": "the count"}, "q": {"kind": "charm"},
                    "z": {"kind": "flow_speed"}},
        "forms": {}, "residual_terms": [{"s": "T"}, {"*": [{"n": -1}, {"s": "L"}]}], "residual_bounded": []}])");
}

// The arguments are positional, so a row that needs a late one must fill in those before it: the n
// row of InputSign passes {}, 0, 1 just to reach value -3. The exponent is a base-10 logarithm,
// not a value: 400 stands for a result of about 1e400.
FormulaFailure fail(K kind, std::string symbol, std::vector<double> values = {}, double exponent = 0,
                    double sign = 1, double value = 0) {
    FormulaFailure f;
    f.kind = kind;
    f.symbol = std::move(symbol);
    f.values = std::move(values);
    f.exponent = exponent;
    f.sign = sign;
    f.value = value;
    return f;
}

TEST(FormulaAnswer, FailureMessages) {
    const Model m = model();
    // f refers into m, so m has to outlive each use of it.
    const Formula& f = m.pack.formulas.front();
    // An InputSign sentence quotes this text and not the number in the failure: T's row leaves
    // value at 0 and still prints "default: cold". L has no entry, so its row shows an empty text.
    const std::unordered_map<std::string, std::string> shown{{"n", "-3 1"}, {"T", "default: cold"}};
    struct Case {
        FormulaFailure failure;
        std::string text;
    };
    // The rows cover how a symbol is named: by its desc if it has one (the count), else by its
    // kind with underscores as spaces (flow speed), even where the pack lacks the kind (charm),
    // which then prints no unit. Inadmissible prints just the first value, Ambiguous lists them
    // all. Numbers keep four significant digits, so -1234567 becomes -1.235e+06. Exponents round
    // down, not toward zero: 434.29 gives 1e434, but -434.29 gives 1e-435.
    const Case cases[] = {
        {fail(K::InputSign, "n", {}, 0, 1, -3), "the count (n) must be zero or more, but it was given as -3 1. Check this input."},
        {fail(K::InputSign, "T"), "length (T) must be greater than zero, but it was given as default: cold. Check this input."},
        {fail(K::InputSign, "L"), "length (L) must be valid, but it was given as . Check this input."},
        {fail(K::Inadmissible, "T", {-2.5, -3}),
         "with these inputs, length (T) would come out as -2.5 m, which is impossible: it must be greater than zero. " +
             std::string(kTail)},
        {fail(K::Inadmissible, "n", {-1234567}),
         "with these inputs, the count (n) would come out as -1.235e+06, which is impossible: it must be zero or "
         "more. " + std::string(kTail)},
        {fail(K::NoRealValue, "z"),
         "with these inputs, no real value of flow speed (z) satisfies the formula (it would need, for example, the "
         "square root or logarithm of a negative number, or a division by zero). " + std::string(kTail)},
        {fail(K::Ambiguous, "T", {2, 3}),
         "these inputs allow 2 values of length (T): 2 m, 3 m. The formula alone cannot choose between them; use a "
         "capability or a condition that tells them apart."},
        {fail(K::Ambiguous, "n", {0.5, 1e-5, 2}),
         "these inputs allow 3 values of the count (n): 0.5, 1e-05, 2. The formula alone cannot choose between "
         "them; use a capability or a condition that tells them apart."},
        {fail(K::Ambiguous, "q", {1, 2}),
         "these inputs allow 2 values of charm (q): 1, 2. The formula alone cannot choose between them; use a "
         "capability or a condition that tells them apart."},
        {fail(K::OutOfRange, "T", {}, 434.2944819032518),
         "with these inputs, length (T) comes out at about 1e434 m, larger than the largest number this program can "
         "represent (about 1e308)."},
        {fail(K::OutOfRange, "T", {}, -434.2944819032518),
         "with these inputs, length (T) comes out at about 1e-435 m, smaller than the smallest number this program "
         "can represent (about 1e-308): it is effectively zero."},
        {fail(K::OutOfRange, "n", {}, 400), "with these inputs, the count (n) comes out at about 1e400, larger than "
                                            "the largest number this program can represent (about 1e308)."},
        {fail(K::Unreliable, "L"),
         "with these inputs length (L) cannot be computed reliably: nearly equal quantities cancel in the formula and "
         "no digit of the result survives in double precision. Check each value and its unit."},
        {fail(K::WrongSignOutOfRange, "T", {}, 500.5, -1),
         "with these inputs, length (T) would come out at about -1e500 m, which is impossible: it must be greater "
         "than zero. " + std::string(kTail)},
        {fail(K::WrongSignOutOfRange, "n", {}, 320, 1),
         "with these inputs, the count (n) would come out at about 1e320, which is impossible: it must be zero or "
         "more. " + std::string(kTail)},
    };
    for (const Case& c : cases) EXPECT_EQ(failure_message(f.symbols, m.pack.kinds, c.failure, shown), c.text);

    // An exponent beyond 64-bit integers is written with all its digits.
    const json::Value ref = test::parse_json(test::read_fixture("solve_values.json"));
    // log10 of e^1e300 is about 4.34e299, a number of 300 digits, where a signed 64-bit integer
    // ends near 9.2e18. Code that converts the exponent to such an integer before printing it
    // fails here.
    const double huge = ref.get("log10 e^1e300").if_number()->to_double();
    EXPECT_EQ(failure_message(f.symbols, m.pack.kinds, fail(K::OutOfRange, "T", {}, huge), shown),
              "with these inputs, length (T) comes out at about 1e" +
                  std::string(ref.get("floor log10 e^1e300").as_string()) +
                  " m, larger than the largest number this program can represent (about 1e308).");

    // Index 0 is T, 2 is n and 3 is q. Just T gets a unit: n's kind is dimensionless and q's kind
    // is not in the pack. NaN must come out as plain text too.
    EXPECT_EQ(value_with_unit(1234.5678, f.symbols[0], m.pack.kinds), "1235 m");
    EXPECT_EQ(value_with_unit(0.0001, f.symbols[2], m.pack.kinds), "0.0001");
    EXPECT_EQ(value_with_unit(std::nan(""), f.symbols[3], m.pack.kinds), "nan");
}

FormulaRequest request(const Model& m, std::string target, double L) {
    FormulaRequest r;
    // The request points into the model, so m must stay alive as long as the request is used.
    r.formula = &m.pack.formulas.front();
    r.target = std::move(target);
    r.bindings = {{"L", L}, {"n", 1}};
    // This order decides the order of the answer's given list, which FoundValues reads by index: L
    // first, then n.
    r.given_order = {"L", "n"};
    // The text is fixed at "3 km" whatever L is, so finding it in the answer shows that it was
    // copied from here and not formatted from the number. n has no text, and its given entry is
    // expected to hold an empty one.
    r.shown = {{"L", "3 km"}};
    r.assumptions = {"a1", "default n"};
    r.si = {{"L", L}, {"n", 1}};
    return r;
}

TEST(FormulaAnswer, FailureAnswers) {
    const Model m = model();
    struct Case {
        K kind;
        const char* outcome;
    };
    const Case cases[] = {
        {K::Ambiguous, "AMBIGUOUS"},          {K::OutOfRange, "OUT_OF_SCOPE"},
        {K::Unreliable, "OUT_OF_SCOPE"},      {K::InputSign, "INVALID_INPUT"},
        {K::Inadmissible, "INVALID_INPUT"},   {K::NoRealValue, "INVALID_INPUT"},
        {K::WrongSignOutOfRange, "INVALID_INPUT"},
    };
    for (const Case& c : cases) {
        const FormulaRequest req = request(m, "T", 2);
        // A sign failure concerns an input, so it names L; the other kinds name the target T. The
        // two values are passed for every kind, though not every sentence prints them.
        const Answer a = formula_answer(m, req, fail(c.kind, c.kind == K::InputSign ? "L" : "T", {1, 2}));
        EXPECT_EQ(a.outcome, c.outcome);
        // rfind with start position 0 can match only at the very beginning, so this checks that
        // the formula's name prefixes the message.
        EXPECT_EQ(a.message.rfind("Kay: ", 0), 0u) << a.message;
        // This stays the requested target even in the InputSign case, where the failing symbol is
        // L.
        EXPECT_EQ(a.solved_for.value_or(""), "T");
        EXPECT_EQ(a.si.size(), 2u);
        EXPECT_FALSE(a.value);
        EXPECT_FALSE(a.unit);
        EXPECT_FALSE(a.target);
        EXPECT_TRUE(a.assumptions.empty());
        EXPECT_TRUE(a.name.empty());
        EXPECT_TRUE(a.given.empty());
    }
}

TEST(FormulaAnswer, FoundValues) {
    struct Case {
        const char* what;
        bool consistent;
        // err is an absolute bound on v, so the relative error is err / |v|: 3e-6 on 3 is 1e-6. L
        // is the bound input, and the residual v - L must vanish for the value to pass.
        double v, err, L;
        const char* outcome;
        const char* message;
    };
    // A relative error of 1e-6 still solves. At 0.002, -log10 is 2.7, so two digits are certain
    // and 1.23456 prints as 1.2; at 0.0002 it is 3.7, giving three. At 0.05 just one would be
    // left, and no value is quoted. An exact zero solves despite its bound of 1. With v = 2 and L
    // = 3 the residual is -1, an internal error. An inconsistent formula gives that outcome even
    // when digits are lost as well, and a NaN residual reads as no real value.
    const Case cases[] = {
        {"solved", true, 3, 3e-6, 3, "SOLVED", ""},
        {"rel 1e-6", true, 2, 2e-6, 2, "SOLVED", ""},
        {"rel 0.002: two digits", true, 1.23456, 0.002 * 1.23456, 1.23456, "OUT_OF_SCOPE",
         "Kay: with these inputs only about 2 significant digits of length (T) are certain (nearly equal quantities "
         "cancel in the formula): length \u2248 1.2 m. Give the inputs with more significant digits, or check that "
         "they are not almost equal by mistake."},
        {"rel 0.0002: three digits", true, 98765, 0.0002 * 98765, 98765, "OUT_OF_SCOPE",
         "Kay: with these inputs only about 3 significant digits of length (T) are certain (nearly equal quantities "
         "cancel in the formula): length \u2248 9.88e+04 m. Give the inputs with more significant digits, or check "
         "that they are not almost equal by mistake."},
        {"rel 0.05", true, 2, 0.1, 2, "OUT_OF_SCOPE",
         "Kay: with these inputs length (T) cannot be computed reliably: nearly equal quantities cancel in the "
         "formula. Give the inputs with more significant digits, or check that they are not almost equal by "
         "mistake."},
        {"an infinite bound", true, 2, HUGE_VAL, 2, "OUT_OF_SCOPE",
         "Kay: with these inputs length (T) cannot be computed reliably: nearly equal quantities cancel in the "
         "formula. Give the inputs with more significant digits, or check that they are not almost equal by "
         "mistake."},
        {"exact zero", true, 0, 1, 0, "SOLVED", ""},
        {"residual check fails", true, 2, 0, 3, "INTERNAL_ERROR", ""},
        {"not consistent", false, 2, 0, 2, "INTERNAL_ERROR", ""},
        {"not consistent, digits lost", false, 2, 0.1, 2, "INTERNAL_ERROR", ""},
        {"residual not finite", true, 2, 0, std::nan(""), "INVALID_INPUT",
         "Kay: with these inputs, no real value of length (T) satisfies the formula (it would need, for example, the "
         "square root or logarithm of a negative number, or a division by zero). These inputs cannot all hold at "
         "once: check each value and its unit."},
    };
    for (const Case& c : cases) {
        // The consistency flag is part of the model, so each row builds its own. The two
        // requirements should come back as one extra assumption, joined by a comma and with
        // underscores turned into spaces.
        const Model m = model(c.consistent, "[\"steady_state\", \"no_friction\"]");
        const Answer a = formula_answer(m, request(m, "T", c.L), FormulaValue{c.v, c.err});
        EXPECT_EQ(a.outcome, c.outcome) << c.what;
        EXPECT_EQ(a.message, c.message) << c.what;
        EXPECT_EQ(a.solved_for.value_or(""), "T") << c.what;
        EXPECT_EQ(a.si.size(), 2u) << c.what;
        if (a.outcome == kSolved) {
            // ASSERT leaves the test here, so the next line never dereferences an empty optional.
            ASSERT_TRUE(a.value) << c.what;
            EXPECT_EQ(*a.value, c.v) << c.what;
        } else {
            EXPECT_FALSE(a.value) << c.what;
        }
        // An internal error still describes the formula and its inputs in full, as a solved answer
        // does; it lacks just the value. The other outcomes leave these fields empty.
        if (a.outcome == kSolved || a.outcome == kInternalError) {
            EXPECT_EQ(a.unit.value_or("(none)"), "m") << c.what;
            EXPECT_EQ(a.target.value_or(""), "T") << c.what;
            EXPECT_EQ(a.phrase, "length") << c.what;
            EXPECT_EQ(a.name, "Kay") << c.what;
            EXPECT_EQ(a.equation, "T = L") << c.what;
            // The order matters: the request's own assumptions come first, the situation entry
            // last.
            EXPECT_EQ(a.assumptions, (std::vector<std::string>{"a1", "default n",
                                                               "the situation is: steady state, no friction"}))
                << c.what;
            ASSERT_EQ(a.given.size(), 2u) << c.what;
            EXPECT_EQ(a.given[0].symbol, "L");
            EXPECT_EQ(a.given[0].unit, "m");
            EXPECT_EQ(a.given[0].text, "3 km");
            EXPECT_EQ(a.given[1].unit, "1");  // the kind's unit as stored
            EXPECT_EQ(a.given[1].text, "");
        } else {
            EXPECT_FALSE(a.unit) << c.what;
            EXPECT_TRUE(a.assumptions.empty()) << c.what;
        }
    }
    // A target of a dimensionless kind keeps the unit text "1"; one whose
    // kind the pack lacks has the empty unit.
    const Model m = model();
    FormulaRequest n = request(m, "n", 2);
    // The target may not also be bound, so n is removed, and T takes its place because the
    // residual T - L needs it. With T = 2 and L = 2 the residual is 0 whatever n is, so the found
    // value 4 passes.
    n.bindings.erase("n");
    n.bindings["T"] = 2;
    EXPECT_EQ(formula_answer(m, n, FormulaValue{4, 0}).unit.value_or("(none)"), "1");
    FormulaRequest q = request(m, "q", 2);
    q.bindings["T"] = 2;
    // The fallback "(none)" tells a unit that is present but empty, as expected here, from one
    // that was never set.
    EXPECT_EQ(formula_answer(m, q, FormulaValue{4, 0}).unit.value_or("(none)"), "");
    // No requires list: no situation entry.
    EXPECT_EQ(formula_answer(m, request(m, "T", 2), FormulaValue{2, 0}).assumptions,
              (std::vector<std::string>{"a1", "default n"}));
}

}  // namespace
}  // namespace qv
