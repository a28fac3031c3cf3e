// Figure values and texts, sweep ranges and values, and the boolean
// formula recognisers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figures/boolean.h"
#include "figures/sweep.h"
#include "figures/texts.h"
#include "model/coerce.h"
#include "model/pack.h"

namespace qv {
namespace {

// Builds the JSON array that stands in for a vector result, keeping the order given; an empty list
// would give an empty array.
json::Value numbers(std::initializer_list<double> xs) {
    json::Value a = json::Value::array();
    for (double x : xs) a.push_back(x);
    return a;
}

// Each row is name, unit, meaning and value. A unit of "1" or "" adds nothing to the text, a list
// longer than four shows its first four entries and then "...", and the unit follows the closing
// bracket.
TEST(Values, Statements) {
    struct Case {
        FigureValue v;
        // nullopt means the value gets no statement at all, as for an empty list, an empty text or
        // one of 49 characters.
        std::optional<std::string> want;
    } cases[] = {
        {{"p", "1", "", json::Value(0.25)}, "p = 0.25"},
        {{"p", "", "", json::Value(0.123456)}, "p = 0.1235"},
        {{"m", "kg", "", json::Value(3.0)}, "m = 3 kg"},
        {{"v", "", "", numbers({1, 2, 3, 4, 5, 6, 7})}, "v = [1, 2, 3, 4, ...]"},
        {{"v", "", "", numbers({1, 2, 3, 4, 5})}, "v = [1, 2, 3, 4, ...]"},
        {{"v", "s", "", numbers({1, 2, 3, 4})}, "v = [1, 2, 3, 4] s"},
        {{"v", "", "", json::Value::array()}, std::nullopt},
        {{"b", "", "", json::Value(true)}, "b = yes"},
        {{"t", "", "", json::Value(std::string(49, 'a'))}, std::nullopt},
        {{"t", "", "", json::Value("")}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(value_statement(c.v), c.want) << c.v.name;
    // An object with members re and im reads as a complex number. The sign of im becomes the
    // operator, so 1.5 and -2 give "1.5 - 2i", and the unit "m" is not written.
    json::Value c = json::Value::object();
    c.append("re", 1.5);
    c.append("im", -2.0);
    EXPECT_EQ(value_statement(FigureValue{"z", "m", "", c}), "z = 1.5 - 2i");
    // The two parts are not treated alike: a zero real part stays in the text, while a zero
    // imaginary part drops out and leaves a plain number.
    EXPECT_EQ(complex_text(0, 1), "0 + 1i");
    EXPECT_EQ(complex_text(3, 0), "3");
    // Shortening has a limit: seven entries are cut to four and "...", but 401 entries give no
    // statement.
    json::Value big = json::Value::array();
    for (int i = 0; i < 401; ++i) big.push_back(1.0);
    EXPECT_EQ(value_statement(FigureValue{"v", "", "", big}), std::nullopt);
}

// A series is named in two ways: series_label gives readable words from the meaning, series_name
// the symbol with its index. Both count entries from 1, while series_entry counts from 0.
TEST(Values, SeriesLabelsAndNames) {
    std::vector<FigureValue> values = {{"means", "1", "group means", numbers({1, 2})},
                                       {"E", "J", "", json::Value(5.0)}};
    // The meaning comes first, with a capital. E has no meaning, so its name and unit serve, and a
    // name that matches no value is still labelled, by itself.
    EXPECT_EQ(series_label(values, series_entry("means", 0)), "Group means, entry 1");
    EXPECT_EQ(series_label(values, series_output("E")), "E (J)");
    EXPECT_EQ(series_label(values, series_output("nothing")), "Nothing");
    // A long meaning drops its closing remark before it is cut; a short one
    // keeps it.
    const std::vector<FigureValue> long_ones = {
              {"t", "", "t critical value (negative for a left-tailed test, the lower tail)", json::Value(1.0)},
              {"u", "", "upper limit (one-sided)", json::Value(1.0)},
              {"w", "", "the average distance from each point to the centre of all the points", json::Value(1.0)}};
    // The full text has 66 characters, so the remark goes, and the opening t stays small because
    // it is a symbol. "upper limit (one-sided)" has only 23 and keeps its remark. The last text
    // has 68 and no remark to drop, so it is cut after a whole word, to 64 with the dots.
    EXPECT_EQ(series_label(long_ones, series_output("t")), "t critical value");
    EXPECT_EQ(series_label(long_ones, series_output("u")), "Upper limit (one-sided)");
    EXPECT_EQ(series_label(long_ones, series_output("w")), "The average distance from each point to the centre of all the...");
    EXPECT_EQ(series_name(series_entry("means", 1)), "means[2]");
    // Index 1 is the second entry, 2.0. Index 2 is past the end of the two means and must come
    // back as no number; only the flag is checked then.
    EXPECT_EQ(series_is_number(values, series_entry("means", 1)), std::make_pair(true, 2.0));
    EXPECT_FALSE(series_is_number(values, series_entry("means", 2)).first);
    // Names and numbers pair up by position. A missing number still gets its line, so every name
    // appears in the answer.
    std::vector<std::string> names = {"a", "b"};
    std::vector<std::optional<double>> nums = {1.23456, std::nullopt};
    EXPECT_EQ(answer_lines(names, nums), (std::vector<std::string>{"a: 1.235", "b: no answer"}));
}

// Each input goes through three independent functions, so a row holds the input and then the
// stripped, lowercased and capitalised texts. Only a last parenthesis that follows a blank is
// stripped: "F (a) and (b)" loses "(b)" and keeps "(a)". Changing case has to spare acronyms,
// names like McNemar and formula symbols.
TEST(Texts, CaseAndParentheses) {
    struct Case {
        const char* in;
        const char* strip;
        const char* lower;
        const char* cap;
    } cases[] = {
        {"Mean difference (kg)", "Mean difference", "mean difference (kg)", "Mean difference (kg)"},
        {"ANOVA table", "ANOVA table", "ANOVA table", "ANOVA table"},
        {"McNemar statistic", "McNemar statistic", "McNemar statistic", "McNemar statistic"},
        {"F (a) and (b)", "F (a) and", "F (a) and (b)", "F (a) and (b)"},
        {"x (a) y", "x (a) y", "x (a) y", "x (a) y"},
        {"f(x)", "f(x)", "f(x)", "f(x)"},
        // A text that opens with a formula symbol keeps its case.
        {"b1 = Sxy/Sxx", "b1 = Sxy/Sxx", "b1 = Sxy/Sxx", "b1 = Sxy/Sxx"},
        {"n p", "n p", "n p", "n p"},
        {"k/(k-1) (1 - sum)", "k/(k-1)", "k/(k-1) (1 - sum)", "k/(k-1) (1 - sum)"},
        {"t critical value", "t critical value", "t critical value", "t critical value"},
        {"c-bar + 3 sqrt(c-bar)", "c-bar + 3 sqrt(c-bar)", "c-bar + 3 sqrt(c-bar)", "c-bar + 3 sqrt(c-bar)"},
        {"s^2", "s^2", "s^2", "s^2"},
        {"mean(x) - mean(y)", "mean(x) - mean(y)", "mean(x) - mean(y)", "mean(x) - mean(y)"},
        // Words, the article and a hyphenated word still take a capital.
        {"a probability", "a probability", "a probability", "A probability"},
        {"p-value of the test", "p-value of the test", "p-value of the test", "P-value of the test"},
        // A formula's own parentheses stay: only a remark after a blank goes.
        {"C(n-1, r-1) p^r (1-p)^(n-r)", "C(n-1, r-1) p^r (1-p)^(n-r)", "C(n-1, r-1) p^r (1-p)^(n-r)",
         "C(n-1, r-1) p^r (1-p)^(n-r)"},
        {"mean of x (a (nested) remark)", "mean of x", "mean of x (a (nested) remark)", "Mean of x (a (nested) remark)"},
        {"odds (a) b(c)", "odds (a) b(c)", "odds (a) b(c)", "Odds (a) b(c)"},
        // The ordinal of a symbol keeps the symbol's case; a word after a
        // letter and a hyphen does not.
        {"n-th root of the product", "n-th root of the product", "n-th root of the product", "n-th root of the product"},
        {"k-th smallest value", "k-th smallest value", "k-th smallest value", "k-th smallest value"},
        {"nth root", "nth root", "nth root", "Nth root"},
        {"x-axis intercept", "x-axis intercept", "x-axis intercept", "X-axis intercept"},
        {"sample mean", "sample mean", "sample mean", "Sample mean"},
        {"ßeta", "ßeta", "ßeta", "SSeta"},
        {"Élan vital", "Élan vital", "élan vital", "Élan vital"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strip_parenthetical(c.in), c.strip) << c.in;
        EXPECT_EQ(lowercase_initial(c.in), c.lower) << c.in;
        EXPECT_EQ(capitalize_first(c.in), c.cap) << c.in;
    }
    // The label sets the text in mid-sentence, so "Mean" loses its capital and "ANOVA" does not. A
    // text that already opens with "The" would get a second article, so the remark goes behind it
    // instead.
    EXPECT_EQ(computed_label("Mean difference"), "The computed mean difference");
    EXPECT_EQ(computed_label("ANOVA table"), "The computed ANOVA table");
    EXPECT_EQ(computed_label("The fitted line"), "The fitted line, as computed");
}

// A label is two lines, "name = y" and "at label = x". When a line is too long the name or label
// is shortened with dots, since a cut number would read as a different value.
TEST(Texts, MarkLabelKeepsBothNumbers) {
    struct Case {
        const char *name, *y, *label, *x, *want;
    } cases[] = {
        {"alpha", "0.913", "data[1,1]", "4", "alpha = 0.913\nat data[1,1] = 4"},
        {"durbin_watson", "2.534", "residuals[1]", "0.5", "durbin_watson = 2.534\nat residuals[1] = 0.5"},
        // Names give way to the 40-character lines; the numbers never do.
        {"the_longest_output_name_anyone_ever_gave_a_value", "-1.234e-05", "p", "3",
         "the_longest_output_name_... = -1.234e-05\nat p = 3"},
        {"p", "0.5", "the number in a rather long text input called t", "123456",
         "p = 0.5\nat the number in a rather... = 123456"},
    };
    for (const Case& c : cases) {
        const std::string got = mark_label_text(c.name, c.y, c.label, c.x);
        EXPECT_EQ(got, c.want) << c.name;
        const std::size_t nl = got.find('\n');
        // The lines below compute positions from nl, so the test has to stop here when there is no
        // line break.
        ASSERT_NE(nl, std::string::npos);
        // The first line is nl characters long; the second is what remains after the break itself.
        // The long output name fills its line exactly: 24 characters of name, 3 dots, " = " and
        // the 10 of "-1.234e-05" make 40.
        EXPECT_LE(nl, 40u);
        EXPECT_LE(got.size() - nl - 1, 40u);
        // The y text must end right at the line break and the x text at the end of the label,
        // which shows that neither number was shortened.
        EXPECT_EQ(got.substr(nl - std::string(c.y).size(), std::string(c.y).size()), c.y);
        EXPECT_EQ(got.substr(got.size() - std::string(c.x).size()), c.x);
    }
}

TEST(Texts, NumberAndUnit) {
    using R = std::optional<std::pair<double, std::string>>;
    // The first input opens with the Unicode minus sign, U+2212, written as UTF-8 bytes. Its
    // literal is split in two because a hex escape would take the following 2 as one more hex
    // digit. An exponent without digits is no exponent, so "5e" is 5 with unit "e"; sums, a second
    // decimal point, units in parentheses and numbers beyond a double give nothing.
    struct Case {
        const char* in;
        R want;
    } cases[] = {
        {"  \xE2\x88\x92" "2.5e3 kg ", R{{-2500.0, "kg"}}},
        {"3", R{{3.0, ""}}},
        {"4 + 2", std::nullopt},
        {"5e", R{{5.0, "e"}}},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"2 (m)", std::nullopt},
        {"1e999", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_number_unit(c.in), c.want) << c.in;
}

// The sweep puts a changed value back into the input as text, and coercion then reads that text as
// it reads a user's. The test checks both directions: the exact text written, and that reading it
// returns the same numbers.
TEST(Inputs, WrittenBackAndReadBackByCoercion) {
    std::vector<NamedInput> inputs = {{"x", InputValue::text("1, 2, 3")}, {"n", InputValue::integer(4)}};
    SweepCandidate v;
    v.kind = SweepCandidate::Entry;
    v.symbol = "x";
    v.index = 1;
    v.vector = {1, 2, 3};
    // Index 1 counts from 0, so the 2 is replaced. The other entries are written out again as
    // "1.0" and "3.0", and the input n, which has another symbol, passes through unchanged.
    std::vector<NamedInput> out = inputs_with_value(inputs, v, 2.5);
    EXPECT_EQ(out[0].value.as_text(), "1.0, 2.5, 3.0");
    EXPECT_EQ(out[1].value.as_int(), 4);

    SweepCandidate m = v;
    // A matrix is held flat, row after row, and columns says where rows end. With two columns,
    // index 2 is the first entry of the second row.
    m.matrix = true;
    m.columns = 2;
    m.index = 2;
    m.vector = {1, 2, 3, 4};
    EXPECT_EQ(candidate_value_text(m, 7), "1.0 2.0; 7.0 4.0");
    // Five entries in two columns leave a last row of one; it is written as it is, without
    // padding.
    m.vector = {1, 2, 3, 4, 5};
    EXPECT_EQ(candidate_value_text(m, 3), "1.0 2.0; 3.0 4.0; 5.0");

    // Every written matrix reads back as the same matrix.
    ProcedureInput decl;
    decl.symbol = "A";
    decl.type = "matrix";
    // These values are hard to write and read back exactly: negative, very small and very large
    // numbers, and one with twelve digits. The comparison treats -0.0 and 0 as equal, so the sign
    // of zero is not checked.
    const std::vector<std::vector<double>> tables[] = {
        {{1, 2}, {3, 4}}, {{-1.5, 1e-7, 3e20}}, {{0.1}, {0.2}, {1e16}}, {{-0.0, 2}, {123456789.125, -7}}};
    for (const auto& t : tables) {
        SweepCandidate c;
        c.kind = SweepCandidate::Entry;
        c.matrix = true;
        // Flattening loses the row breaks, so columns has to come from the table. This needs a
        // table with at least one row and rows of equal length.
        c.columns = t.front().size();
        c.symbol = "A";
        for (const auto& row : t) c.vector.insert(c.vector.end(), row.begin(), row.end());
        // Entry 0 is replaced by its own value, so the written text should stand for the unchanged
        // table.
        c.index = 0;
        CoerceResult r = coerce_inputs(decl, InputValue::text(candidate_value_text(c, c.vector[0])));
        ASSERT_TRUE(r.is_value()) << candidate_value_text(c, c.vector[0]);
        EXPECT_EQ(r.value().as_matrix(), CoercedInput::Matrix(t));
    }
    ProcedureInput vdecl;
    vdecl.symbol = "x";
    vdecl.type = "vector";
    // v still points at its second entry, since m was a copy. 1e-30 must survive the text form
    // exactly and not turn into 0.
    CoerceResult r = coerce_inputs(vdecl, InputValue::text(candidate_value_text(v, 1e-30)));
    ASSERT_TRUE(r.is_value());
    EXPECT_EQ(r.value().as_vector(), (std::vector<double>{1, 1e-30, 3}));

    // For a number inside a longer text, span marks the characters to replace, here the "30" in
    // positions 0 and 1, and the rest of the text is kept. A whole-number candidate rounds first,
    // so 41.5 gives 42.
    SweepCandidate t;
    t.symbol = "s";
    t.text = "30 items";
    t.span = {0, 2};
    t.integer = true;
    EXPECT_EQ(candidate_value_text(t, 41.5), "42 items");
    SweepCandidate u;
    u.symbol = "m";
    // Without a text the value is written alone, followed by its unit. A whole-number candidate is
    // written without ".0", and a half rounds away from zero: -2.5 becomes -3.
    u.value_unit = "kg";
    EXPECT_EQ(candidate_value_text(u, 2), "2.0 kg");
    u.integer = true;
    u.value_unit.clear();
    EXPECT_EQ(candidate_value_text(u, -2.5), "-3");
}

// A plan reads each input once by its declaration: a declared vector and
// matrix read; an input without a declaration, an undeclared one and one that
// does not read give nothing; reading again follows changed inputs.
TEST(Inputs, ReadOncePerPlan) {
    // The declarations are static because InputInfo keeps only a pointer to them; they must
    // outlive the context that uses them.
    static const ProcedureInput vec = [] {
        ProcedureInput d;
        d.symbol = "x";
        d.type = "vector";
        return d;
    }();
    static const ProcedureInput mat = [] {
        ProcedureInput d;
        d.symbol = "A";
        d.type = "matrix";
        return d;
    }();
    auto info = [](const char* symbol, const char* type, const ProcedureInput* decl) {
        InputInfo i;
        i.symbol = symbol;
        i.type = type;
        i.declaration = decl;
        return i;
    };
    PlanContext ctx;
    ctx.inputs_info = {info("x", "vector", &vec), info("A", "matrix", &mat), info("n", "number", nullptr)};
    // Input n has an info entry but a null declaration, zz has no info entry, and the second x is
    // declared as a vector but holds words. The repeated symbol shows that results belong to a
    // position in the list, not to a name.
    ctx.inputs = {{"x", InputValue::text("1, 2")},
                  {"A", InputValue::text("1 2; 3 4")},
                  {"n", InputValue::text("3")},
                  {"zz", InputValue::text("1, 2")},
                  {"x", InputValue::text("a, b")}};
    read_plan_inputs(ctx);
    // Each input has a slot in ctx.read, also when it gives nothing, so the index of an input is
    // the index of its result.
    ASSERT_EQ(ctx.read.size(), 5u);
    const CoercedInput* x = read_input(ctx, 0, CoercedInput::Kind::Vector);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->as_vector(), (std::vector<double>{1, 2}));
    // Asking for another kind than the one read gives null, not a conversion.
    EXPECT_FALSE(read_input(ctx, 0, CoercedInput::Kind::Matrix));
    const CoercedInput* a = read_input(ctx, 1, CoercedInput::Kind::Matrix);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->as_matrix(), CoercedInput::Matrix({{1, 2}, {3, 4}}));
    // Positions 2 to 4 are the three inputs that do not read; 5 is one past the end and must give
    // null as well.
    for (std::size_t at : {2u, 3u, 4u, 5u}) EXPECT_FALSE(read_input(ctx, at)) << at;
    // A second reading replaces the slots of the first instead of adding to them. A is now at
    // position 0, so it is looked up again there.
    ctx.inputs = {{"A", InputValue::text("5 6")}};
    read_plan_inputs(ctx);
    ASSERT_EQ(ctx.read.size(), 1u);
    a = read_input(ctx, 0, CoercedInput::Kind::Matrix);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->as_matrix(), CoercedInput::Matrix({{5, 6}}));
}

// candidate_label names the input in short form; candidate_axis_label uses the descriptive label
// and adds the unit. The candidate is changed step by step, so each check builds on the fields set
// before it.
TEST(Candidates, Labels) {
    SweepCandidate c;
    c.symbol = "A";
    c.label = "the design matrix, row 2 column 3";
    EXPECT_EQ(candidate_label(c), "A");
    c.kind = SweepCandidate::Entry;
    c.matrix = true;
    c.columns = 3;
    // With three columns, flat index 5 is row 5 / 3 = 1 and column 5 % 3 = 2 counted from 0,
    // written from 1 as [2,3].
    c.index = 5;
    EXPECT_EQ(candidate_label(c), "A[2,3]");
    c.matrix = false;
    c.index = 0;
    EXPECT_EQ(candidate_label(c), "A[1]");
    // A text takes precedence over the entry form: the number sits inside a longer input, so no
    // index is shown.
    c.text = "3 apples";
    EXPECT_EQ(candidate_label(c), "the number in A");
    c.unit = "1";
    EXPECT_EQ(candidate_axis_label(c), "The design matrix, row 2 column 3");
    c.unit = "kg";
    EXPECT_EQ(candidate_axis_label(c), "The design matrix, row 2 column 3 (kg)");
}

SweepCandidate cand(double v, bool integer = false) {
    SweepCandidate c;
    c.value = v;
    c.integer = integer;
    return c;
}

// A real value is swept from a quarter to 1.75 times itself, so 2 gives 0.5 to 3.5, and zero gets
// -1 to 1. Whole numbers go further: 3 reaches four up and stops at 0 below, 6 gets five either
// way, 12 and 30 get twenty.
TEST(Sweep, Ranges) {
    struct Case {
        SweepCandidate c;
        double lo, hi;
    } cases[] = {
        {cand(3, true), 0, 7}, {cand(-3, true), -7, 1}, {cand(12, true), -8, 32}, {cand(30, true), 10, 50},
        {cand(6, true), 1, 11}, {cand(2, true), 0, 6}, {cand(2), 0.5, 3.5}, {cand(-2), -3.5, -0.5},
        {cand(0), -1, 1},
    };
    for (const Case& c : cases) {
        const auto r = sweep_range(c.c);
        EXPECT_DOUBLE_EQ(r.first, c.lo) << c.c.value;
        EXPECT_DOUBLE_EQ(r.second, c.hi) << c.c.value;
    }
    SweepCandidate z = cand(0, true);
    z.min = 0.0;
    EXPECT_EQ(sweep_range(z), std::make_pair(0.0, 4.0));
    // The maximum 0.3 is below even the lower end 0.5, so ending the range there would turn it
    // around. The range keeps its lower end and is 1 wide.
    SweepCandidate capped = cand(2);
    capped.max = 0.3;
    EXPECT_EQ(sweep_range(capped), std::make_pair(0.5, 1.5));
    // A logarithmic range covers one decade either side, 50 / 10 to 50 * 10. Zero has no decades,
    // so it falls back to the plain range around zero.
    SweepCandidate lg = cand(50);
    lg.logarithmic = true;
    EXPECT_EQ(sweep_range(lg), std::make_pair(5.0, 500.0));
    lg.value = 0;
    EXPECT_EQ(sweep_range(lg), std::make_pair(-1.0, 1.0));
    SweepCandidate bounded = cand(1);
    bounded.min = 0.0;
    EXPECT_EQ(sweep_range(bounded), std::make_pair(0.25, 1.75));
    // A value between one half and 1 (a level, a probability) runs on past
    // itself towards 1, on the scale of its distance from 1.
    SweepCandidate top = cand(0.8);
    top.max = 1.0;
    EXPECT_DOUBLE_EQ(sweep_range(top).first, 0.2);
    EXPECT_DOUBLE_EQ(sweep_range(top).second, 0.98);
    // For 0.95 the distance is 0.05: ten times that below 1 gives 0.5, a tenth of it gives 0.995.
    // For 0.6 ten times the distance would pass below zero, so the quarter, 0.15, is the lower
    // end. No maximum is set on these; being between one half and 1 is enough.
    struct Level {
        double v;
        bool entry;
        double lo, hi;
    } levels[] = {
        {0.95, false, 0.5, 0.995}, {0.99, false, 0.9, 0.999}, {0.6, false, 0.15, 0.96},
        {0.5, false, 0.125, 0.875},     // one half is no level: the usual quarter to 1.75 times
        {0.95, true, 0.2375, 1.6625},   // an entry of a data list may pass 1
    };
    for (const Level& l : levels) {
        SweepCandidate c = cand(l.v);
        if (l.entry) c.kind = SweepCandidate::Entry;
        EXPECT_NEAR(sweep_range(c).first, l.lo, 1e-12) << l.v;
        EXPECT_NEAR(sweep_range(c).second, l.hi, 1e-12) << l.v;
    }
    // A step of 0.5 keeps the ends on the grid through the value: eight steps either way from 4.5.
    SweepCandidate stepped = cand(4.5);
    stepped.step = 0.5;
    EXPECT_EQ(sweep_range(stepped), std::make_pair(0.5, 8.5));
}

// The count asked for is a wish, not a promise: a step or whole numbers can give fewer values, and
// adding the candidate's own value can give one more.
TEST(Sweep, Values) {
    SweepCandidate s = cand(1);
    s.step = 0.5;
    s.min = 0.0;
    // Nine values are asked for, but the grid of 0.5 from 0 to 3 has only seven, and no value is
    // put between steps.
    EXPECT_EQ(sweep_values(s, 9), (std::vector<double>{0, 0.5, 1, 1.5, 2, 2.5, 3}));
    SweepCandidate w = cand(3, true);
    EXPECT_EQ(sweep_values(w, 9), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7}));
    // With room for three, the whole numbers are taken every third: 0, 3, 6. The range's end, 7,
    // is not on that stride.
    EXPECT_EQ(sweep_values(w, 3), (std::vector<double>{0, 3, 6}));
    // Four even values would be 0.5, 1.5, 2.5 and 3.5; the current value 2 is added so that the
    // chart passes through it.
    EXPECT_EQ(sweep_values(cand(2), 4), (std::vector<double>{0.5, 1.5, 2, 2.5, 3.5}));
    SweepCandidate p = cand(5);
    // Given points replace the range: they are sorted, NaN is dropped and the current value 5 is
    // added.
    p.points = std::vector<double>{9, NAN, 1};
    EXPECT_EQ(sweep_values(p, 3), (std::vector<double>{1, 5, 9}));
    // A hundred equal points come back as 64, so given points have their own cap, the count of 3
    // does not limit them, and equal ones are not merged.
    p.points = std::vector<double>(100, 5.0);
    EXPECT_EQ(sweep_values(p, 3).size(), 64u);
    std::vector<double> ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Both ends are kept and the rest spaced evenly, here every third. A list shorter than the
    // count comes back whole.
    EXPECT_EQ(even_sample(ten, 4), (std::vector<double>{0, 3, 6, 9}));
    EXPECT_EQ(even_sample({1, 2, 3}, 4), (std::vector<double>{1, 2, 3}));
    // The order visits both ends first, then the middle, then the middles of what is left, each
    // index once. A sweep stopped early therefore still spans the whole range. For nine: 0, 8,
    // then 4, then 2 and 6, then the odd ones.
    EXPECT_EQ(refinement_order(0), (std::vector<std::size_t>{}));
    EXPECT_EQ(refinement_order(1), (std::vector<std::size_t>{0}));
    EXPECT_EQ(refinement_order(3), (std::vector<std::size_t>{0, 2, 1}));
    EXPECT_EQ(refinement_order(5), (std::vector<std::size_t>{0, 4, 2, 1, 3}));
    EXPECT_EQ(refinement_order(9), (std::vector<std::size_t>{0, 8, 4, 2, 6, 1, 3, 5, 7}));
}

TEST(Boolean, TruthAssignments) {
    // Cuts each value out of the original text by its offsets, so a wrong value_start or value_end
    // shows up as a wrong string. A text that is refused gives an empty list.
    auto names = [](std::string_view t) {
        std::vector<std::string> out;
        if (auto a = parse_truth_assignment(t))
            for (const AssignmentEntry& e : a->entries)
                out.push_back(e.name + "=" + std::string(t.substr(e.value_start, e.value_end - e.value_start)));
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names("a = 1, b = false"), (V{"a=1", "b=false"}));
    EXPECT_EQ(names("a: TRUE; b:f"), (V{"a=TRUE", "b=f"}));
    EXPECT_EQ(names("a = 1,"), (V{"a=1"}));
    // The value ends after one digit, and the underscore can open the next name, so this reads as
    // two entries. "a=1b=0" below is refused, since a letter directly after the digit does not
    // separate.
    EXPECT_EQ(names("a=1_b=0"), (V{"a=1", "_b=0"}));
    for (const char* bad : {"a=1, a=0", "a = 2", "a = yes", "a == 1", "1 = a", "", "a=1b=0", "a=1 b=1 c=1 d=1 e=1 f=1 g=1"})
        EXPECT_FALSE(parse_truth_assignment(bad)) << bad;
    // Six variables are accepted; the seven in the list above are not.
    EXPECT_TRUE(parse_truth_assignment("a=1 b=1 c=1 d=1 e=1 f=1"));
    EXPECT_FALSE(parse_truth_assignment(std::string(401, 'a')));
}

// A formula needs an operator and at least one variable, and 0 and 1 are the only numbers allowed
// in it. Names differ by case, so A and a are two variables, while the words and, or, not work in
// either case.
TEST(Boolean, Formulas) {
    using V = std::vector<std::string>;
    struct Case {
        const char* text;
        // Distinct variables in order of first appearance; nullopt marks a text that must be
        // refused. The count beside it includes repeats, so p, q, p is two variables and three
        // occurrences.
        std::optional<V> vars;
        std::size_t occurrences = 0;
    } cases[] = {
        {"(p -> q) & !p", V{"p", "q"}, 3},
        {"A and a", V{"A", "a"}, 2},
        {"a AND b OR NOT c", V{"a", "b", "c"}, 3},
        {"a", std::nullopt},
        {"true", std::nullopt},
        {"and", std::nullopt},
        {"a & 2", std::nullopt},
        {"a & 1.5", std::nullopt},
        {"a & 10", std::nullopt},
        {"p < q", std::nullopt},
        {"p <= q", std::nullopt},
        {"1 & a", V{"a"}, 1},
        {"a | 0", V{"a"}, 1},
        {"x1 xor x2 xor x3 xor x4 xor x5 xor x6 xor x7", std::nullopt},
        {"x1 xor x2 xor x3 xor x4 xor x5 xor x6", V{"x1", "x2", "x3", "x4", "x5", "x6"}, 6},
        {"a \xE2\x88\xA7 b \xE2\x87\x92 c", V{"a", "b", "c"}, 3},
        {"a \xE2\x8A\x95 b", V{"a", "b"}, 2},
        {"a \xC3\xA9 b", std::nullopt},
        {"a <-> b", V{"a", "b"}, 2},
    };
    for (const Case& c : cases) {
        auto f = parse_boolean_formula(c.text);
        // Both sides must agree on acceptance before either optional is opened; refused rows then
        // end at the next line.
        ASSERT_EQ(f.has_value(), c.vars.has_value()) << c.text;
        if (!f) continue;
        EXPECT_EQ(f->variables, *c.vars) << c.text;
        EXPECT_EQ(f->occurrences.size(), c.occurrences) << c.text;
    }
    auto f = parse_boolean_formula("(p -> q) & !p");
    // Occurrences are listed by position, so the second is q, at byte 6 of the text. The end is
    // one past the last character.
    EXPECT_EQ(f->occurrences[1].start, 6u);
    EXPECT_EQ(f->occurrences[1].end, 7u);
    // Four characters and 397 make 401. It would be a valid formula of two variables, so only its
    // length can refuse it.
    EXPECT_FALSE(parse_boolean_formula("a & " + std::string(397, 'b')));
}

}  // namespace
}  // namespace qv
