// Coercion of stated inputs by declared type: every rule and every message.
#include <cmath>
#include <limits>

#include "support.h"

namespace qv::test {
namespace {

using Rows = CoercedInput::Matrix;

// One table row. The alternative held in want selects the expected outcome: a CoercedInput for a
// value that is accepted, a string for the exact error message, or WrongForm for a value whose
// form does not suit the declared type. Rows are brace-initialized by position, so reordering the
// fields changes the meaning of each table below.
struct Case {
    const char* label;
    ProcedureInput decl;
    InputValue value;
    Expected want;
};

// Coerces each row on its own, so rows do not depend on one another and can be added or moved
// freely. The label goes to expect_result with the outcome, because many rows share the same
// declaration or the same expected value.
void run(const std::vector<Case>& cases) {
    for (const Case& c : cases) expect_result(coerce_inputs(c.decl, c.value), c.want, c.label);
}

// Takes the declaration by value, so a base such as y or g can be reused across rows without one
// row's limits reaching the next. Both limits are overwritten, and nullopt means no limit on that
// side. The same pair counts characters for a text and entries for a vector or an edge list.
ProcedureInput with_lengths(ProcedureInput d, std::optional<uint64_t> min, std::optional<uint64_t> max) {
    d.min_length = min;
    d.max_length = max;
    return d;
}

// The order of the choices matters: matching takes the first one that fits, and the error message
// lists them in this order.
ProcedureInput with_choices(ProcedureInput d, std::vector<std::string> choices) {
    d.choices = std::move(choices);
    return d;
}

// A bound carries a number and its written form. The number is compared and the text is printed,
// so {1000.0, "1000.0"} appears as 1000.0 in a message. Either side may be nullopt, which leaves
// that side open.
ProcedureInput with_bounds(ProcedureInput d, std::optional<InputBound> min, std::optional<InputBound> max) {
    d.min = std::move(min);
    d.max = std::move(max);
    return d;
}

// Builds an expected edge. Leaving out the weight gives an edge with no weight, which is a
// different result from a weight of zero, so rows for unweighted input must omit the third
// argument.
Edge E(std::string u, std::string v, std::optional<double> w = std::nullopt) { return Edge{u, v, w}; }

// Type names are matched exactly, including case, with no prefix or near match: 'integers' is
// refused although 'integer' exists. The name is quoted in the message, so an empty type still
// shows as ''. A name holding an apostrophe is put in double quotes instead, as in "it's".
TEST(CoerceDispatch, UnknownTypesAreNamedQuoted) {
    run({
        {"capital V", decl("x", "Vector"), Text("1 2"), std::string("x: unknown input type 'Vector'")},
        {"number", decl("x", "number"), Int(1), std::string("x: unknown input type 'number'")},
        {"empty", decl("x", ""), Int(1), std::string("x: unknown input type ''")},
        {"quote in type", decl("x", "it's"), Int(1), std::string("x: unknown input type \"it's\"")},
        {"longer", decl("x", "integers"), Int(1), std::string("x: unknown input type 'integers'")},
    });
}

// Length limits count characters, not bytes: the first text is 3 characters but 4 bytes in UTF-8,
// because U+00F1 takes two. The limits apply to typed text, while a JSON string passes unmeasured,
// so "ab" is accepted under a minimum of 3. Blanks are kept, unlike in a choice. Numbers, null and
// arrays are refused rather than turned into text, and the message shows them in Python spelling,
// such as None or [1, 'a'].
TEST(CoerceText, LengthsCountCharacters) {
    const ProcedureInput min3 = with_lengths(decl("s", "text"), 3, std::nullopt);
    const ProcedureInput max2 = with_lengths(decl("s", "text"), std::nullopt, 2);
    run({
        {"three characters, four bytes", min3, Text("a\u00F1b"), CoercedInput::text("a\u00F1b")},
        {"too short", min3, Text("ab"), std::string("s: needs at least 3 entries, got 2")},
        {"too long", max2, Text("abc"), std::string("s: allows at most 2 entries, got 3")},
        {"not trimmed", decl("s", "text"), Text("  a "), CoercedInput::text("  a ")},
        {"JSON string skips lengths", min3, Json("\"ab\""), CoercedInput::text("ab")},
        {"integer", decl("s", "text"), Int(5), std::string("s: expected text, got 5")},
        {"float", decl("s", "text"), Float(2.0), std::string("s: expected text, got 2.0")},
        {"null", decl("s", "text"), Json("null"), std::string("s: expected text, got None")},
        {"array", decl("s", "text"), Json("[1, \"a\"]"), std::string("s: expected text, got [1, 'a']")},
    });
}

// The stated text is trimmed, Unicode blanks included, and then both sides are compared in
// lowercase. The declared choice is not trimmed, so " a" can never match. The result is the choice
// as declared, not as typed, and with {"A", "a"} the first wins. Numbers match through their text,
// so 1 finds "1". Lowercasing must be the full Unicode kind: a capital sigma at the end of a word
// becomes the final form U+03C2, and U+0130 becomes two code points. A per-character mapping would
// fail both rows.
TEST(CoerceChoice, MatchesCaseInsensitivelyAndKeepsTheDeclaredText) {
    const ProcedureInput alt = with_choices(decl("alternative", "choice"), {"two-sided", "greater", "less"});
    const std::string listed = "alternative: one of two-sided, greater, less; got ";
    run({
        {"blanks and case", alt, Text(" Two-Sided "), CoercedInput::text("two-sided")},
        {"upper", alt, Text("GREATER"), CoercedInput::text("greater")},
        {"unicode blanks", alt, Text("\u3000less\u00A0"), CoercedInput::text("less")},
        {"no match", alt, Text("both"), listed + "'both'"},
        {"JSON string is quoted", alt, Json("\"two-sided\""), listed + "'two-sided'"},
        {"integer", alt, Int(2), listed + "2"},
        {"declared case kept", with_choices(decl("c", "choice"), {"Less", "More"}), Text("less"),
         CoercedInput::text("Less")},
        {"first of equal choices", with_choices(decl("c", "choice"), {"A", "a"}), Text("a"), CoercedInput::text("A")},
        {"choices are not trimmed", with_choices(decl("c", "choice"), {" a"}), Text("a"),
         std::string("c: one of  a; got 'a'")},
        {"no choices", decl("c", "choice"), Text("x"), std::string("c: one of ; got 'x'")},
        {"integer text", with_choices(decl("c", "choice"), {"1", "2"}), Int(1), CoercedInput::text("1")},
        {"float text", with_choices(decl("c", "choice"), {"0.5"}), Float(0.5), CoercedInput::text("0.5")},
        {"full lowercase, final sigma", with_choices(decl("c", "choice"), {"\u03C3\u03B1\u03C2"}),
         Text("\u03A3\u0391\u03A3"), CoercedInput::text("\u03C3\u03B1\u03C2")},
        {"full lowercase of dotted I", with_choices(decl("c", "choice"), {"i\u0307"}), Text("\u0130"),
         CoercedInput::text("i\u0307")},
    });
}

// Text is trimmed and compared without regard to case, and the integers 0 and 1 count as false and
// true. Floats are refused even at 0.0 and 1.0, so the number's type matters and not just its
// value. The JSON string "yes" is refused too, although the typed text is accepted. Abbreviations
// such as 'y' are not read.
TEST(CoerceBoolean, WordsDigitsAndJson) {
    const ProcedureInput b = decl("b", "boolean");
    run({
        {"YES with blanks", b, Text(" YES "), CoercedInput::boolean(true)},
        {"integer 1", b, Int(1), CoercedInput::boolean(true)},
        {"True", b, Text("True"), CoercedInput::boolean(true)},
        {"0", b, Text("0"), CoercedInput::boolean(false)},
        {"no", b, Text("No"), CoercedInput::boolean(false)},
        {"False", b, Text("FALSE"), CoercedInput::boolean(false)},
        {"integer 0", b, Int(0), CoercedInput::boolean(false)},
        {"JSON true", b, Json("true"), CoercedInput::boolean(true)},
        {"JSON false", b, Json("false"), CoercedInput::boolean(false)},
        {"float 0.0", b, Float(0.0), std::string("b: expected true or false, got 0.0")},
        {"float 1.0", b, Float(1.0), std::string("b: expected true or false, got 1.0")},
        {"null", b, Json("null"), std::string("b: expected true or false, got None")},
        {"y", b, Text("y"), std::string("b: expected true or false, got 'y'")},
        {"JSON string", b, Json("\"yes\""), std::string("b: expected true or false, got 'yes'")},
        {"integer 2", b, Int(2), std::string("b: expected true or false, got 2")},
    });
}

// Text is read with full 64-bit precision. It cannot pass through a double, since
// 9223372036854775807 would round up to 9223372036854775808. Commas and underscores are dropped
// wherever they stand, so "1,2,3" is 123, while "," leaves nothing to read. A float must be whole
// and within 2^53 either way: past that, neighbouring integers share one double, so 2^53 + 2 is
// refused although it is whole. Separate messages tell apart unreadable, non-finite, too large and
// not exactly whole input, and booleans are not taken as 0 or 1.
TEST(CoerceInteger, ReadsWholeNumbersExactly) {
    const ProcedureInput n = decl("n", "integer");
    const std::string exact = "n: expected a whole number written exactly, got ";
    run({
        {"thousands comma", n, Text("1,024"), CoercedInput::integer(1024)},
        {"underscore", n, Text("1_234"), CoercedInput::integer(1234)},
        {"plus", n, Text("+7"), CoercedInput::integer(7)},
        {"minus sign", n, Text("\u22123"), CoercedInput::integer(-3)},
        {"blanks", n, Text(" 42\t"), CoercedInput::integer(42)},
        {"commas anywhere", n, Text("1,2,3"), CoercedInput::integer(123)},
        {"smallest", n, Text("-9223372036854775808"), CoercedInput::integer(INT64_MIN)},
        {"largest", n, Text("9223372036854775807"), CoercedInput::integer(INT64_MAX)},
        {"beyond 64 bits", n, Text("9223372036854775808"), exact + "'9223372036854775808'"},
        {"twenty nines", n, Text("99999999999999999999"), exact + "'99999999999999999999'"},
        {"exponent", n, Text("1e3"), CoercedInput::integer(1000)},
        {"float 3.0", n, Float(3.0), CoercedInput::integer(3)},
        {"fraction", n, Text("2.5"), exact + "'2.5'"},
        {"JSON true", n, Json("true"), std::string("n: expected a whole number, got True")},
        {"JSON false", n, Json("false"), std::string("n: expected a whole number, got False")},
        {"word", n, Text("abc"), std::string("n: 'abc' is not a number")},
        {"comma alone", n, Text(","), std::string("n: ',' is not a number")},
        {"2^53", n, Float(9007199254740992.0), CoercedInput::integer(9007199254740992)},
        {"-2^53", n, Float(-9007199254740992.0), CoercedInput::integer(-9007199254740992)},
        {"2^53 + 2", n, Float(9007199254740994.0), exact + "9007199254740994.0"},
        {"NaN", n, Float(std::nan("")), std::string("n: nan is not a finite number")},
        {"inf text", n, Text("inf"), std::string("n: 'inf' is not a finite number")},
        {"integer", n, Int(-5), CoercedInput::integer(-5)},
        {"JSON 12", n, Json("12"), CoercedInput::integer(12)},
        {"JSON -0", n, Json("-0"), CoercedInput::integer(0)},
        {"JSON 2.0", n, Json("2.0"), CoercedInput::integer(2)},
        {"JSON 1e2", n, Json("1e2"), CoercedInput::integer(100)},
        {"JSON 2.5", n, Json("2.5"), exact + "2.5"},
        {"JSON twenty digits", n, Json("12345678901234567890"), exact + "1.2345678901234567e+19"},
        {"JSON 1e999", n, Json("1e999"), std::string("n: 1e999 is beyond the largest number this program computes with")},
        {"JSON null", n, Json("null"), std::string("n: None is not a number")},
        {"JSON array", n, Json("[1]"), std::string("n: [1] is not a number")},
        {"JSON string", n, Json("\"7\""), CoercedInput::integer(7)},
        {"float -0.0", n, Float(-0.0), CoercedInput::integer(0)},
    });
}

// Bounds are inclusive and are checked after the value has been read, so 2.5 fails as not whole
// before any bound is looked at. With a minimum of 10 and a maximum of 1, the value 5 breaks both,
// and the message names the minimum because that side is tested first. The bound is printed by its
// own text, but the value is printed with six significant digits, so 1234567 appears as
// 1.23457e+06.
TEST(CoerceInteger, Bounds) {
    const InputBound one{1.0, "1"};
    const InputBound ten{10.0, "10"};
    const InputBound thousand{1000.0, "1000.0"};
    const InputBound half{0.5, "0.5"};
    run({
        {"below min", with_bounds(decl("n", "integer"), one, std::nullopt), Int(0),
         std::string("n: must be at least 1, got 0")},
        {"at min", with_bounds(decl("n", "integer"), one, std::nullopt), Int(1), CoercedInput::integer(1)},
        {"above max", with_bounds(decl("n", "integer"), std::nullopt, ten), Int(11),
         std::string("n: must be at most 10, got 11")},
        {"at max", with_bounds(decl("n", "integer"), std::nullopt, ten), Text("10"), CoercedInput::integer(10)},
        {"six digits", with_bounds(decl("n", "integer"), std::nullopt, thousand), Int(1234567),
         std::string("n: must be at most 1000.0, got 1.23457e+06")},
        {"fractional bound", with_bounds(decl("n", "integer"), half, std::nullopt), Int(0),
         std::string("n: must be at least 0.5, got 0")},
        {"min checked first", with_bounds(decl("n", "integer"), ten, one), Int(5),
         std::string("n: must be at least 10, got 5")},
        {"reading fails before bounds", with_bounds(decl("n", "integer"), one, std::nullopt), Text("2.5"),
         std::string("n: expected a whole number written exactly, got '2.5'")},
    });
}

// Typed text is split at blanks, commas and semicolons, with brackets ignored, so "1,000" gives
// two entries, 1 and 0. Inside a JSON list each string is already one entry and its comma is
// dropped, giving 1000. A JSON object supplies its keys, not its values: {"1": 0, "2": 5} yields 1
// and 2. Entries are read before they are counted, so "1 x" under a minimum of 5 reports 'x'. An
// empty vector is valid unless a minimum forbids it. Scalars and a JSON string are the wrong form,
// not a one-entry vector.
TEST(CoerceVector, TextsAndJsonLists) {
    const ProcedureInput y = decl("y", "vector");
    const CoercedInput one_two_three = CoercedInput::vector({1.0, 2.0, 3.0});
    run({
        {"brackets", y, Text("[1, 2, 3]"), one_two_three},
        {"blanks", y, Text("1 2 3"), one_two_three},
        {"semicolons", y, Text("1;2;3"), one_two_three},
        {"mixed separators", y, Text(" 1,\t2 ;\n3 "), one_two_three},
        {"word", y, Text("1, two"), std::string("y: 'two' is not a number")},
        {"too few", with_lengths(y, 4, std::nullopt), Text("1 2 3"), std::string("y: needs at least 4 entries, got 3")},
        {"too many", with_lengths(y, std::nullopt, 2), Text("1 2 3"), std::string("y: allows at most 2 entries, got 3")},
        {"bad entry before count", with_lengths(y, 5, std::nullopt), Text("1 x"), std::string("y: 'x' is not a number")},
        {"empty", y, Text(""), CoercedInput::vector({})},
        {"empty below min", with_lengths(y, 1, std::nullopt), Text("[]"), std::string("y: needs at least 1 entries, got 0")},
        {"comma splits", y, Text("1,000"), CoercedInput::vector({1.0, 0.0})},
        {"minus sign", y, Text("\u22122 3"), CoercedInput::vector({-2.0, 3.0})},
        {"inf", y, Text("1 inf"), std::string("y: 'inf' is not a finite number")},
        {"nan", y, Text("nan"), std::string("y: 'nan' is not a finite number")},
        {"JSON comma kept in one entry", y, Json("[\"1,000\"]"), CoercedInput::vector({1000.0})},
        {"JSON mixed", y, Json("[1, 2.5, \"3\"]"), CoercedInput::vector({1.0, 2.5, 3.0})},
        {"JSON object keys", y, Json("{\"1\": 0, \"2\": 5}"), CoercedInput::vector({1.0, 2.0})},
        {"JSON boolean entry", y, Json("[true]"), std::string("y: expected a number, got True")},
        {"JSON null entry", y, Json("[null]"), std::string("y: None is not a number")},
        {"JSON nested entry", y, Json("[[1]]"), std::string("y: [1] is not a number")},
        {"JSON huge entry", y, Json("[1e999]"), std::string("y: 1e999 is beyond the largest number this program computes with")},
        {"integer", y, Int(5), WrongForm{}},
        {"float", y, Float(5.0), WrongForm{}},
        {"null", y, Json("null"), WrongForm{}},
        {"boolean", y, Json("true"), WrongForm{}},
        {"JSON number", y, Json("5"), WrongForm{}},
        {"JSON string", y, Json("\"1 2\""), WrongForm{}},
    });
}

// Semicolons or inner brackets separate the rows of typed text, and a trailing semicolon adds no
// empty row. Cells are read before the shape is checked: "1 2; x" is also ragged, yet the message
// is about 'x'. Having no rows, or an empty first row, counts as a failed shape, so an accepted
// matrix has at least one cell. A JSON string row is walked character by character, so "12" gives
// the cells 1 and 2, and an object row gives its keys. A number or null in place of a row is the
// wrong form.
TEST(CoerceMatrix, TextsAndJsonRows) {
    const ProcedureInput t = decl("t", "matrix");
    const CoercedInput square = CoercedInput::matrix(Rows{{1, 2}, {3, 4}});
    const std::string ragged = "t: expected a rectangular matrix (rows of equal length)";
    run({
        {"semicolons", t, Text("1 2; 3 4"), square},
        {"brackets", t, Text("[[1, 2], [3, 4]]"), square},
        {"brackets without comma", t, Text("[[1, 2] [3, 4]]"), square},
        {"trailing semicolon", t, Text("1 2; 3 4;"), square},
        {"one cell", t, Text("[[5]]"), CoercedInput::matrix(Rows{{5}})},
        {"ragged", t, Text("1 2; 3"), ragged},
        {"empty", t, Text(""), ragged},
        {"bad cell", t, Text("1 x; 3 4"), std::string("t: 'x' is not a number")},
        {"bad cell before shape", t, Text("1 2; x"), std::string("t: 'x' is not a number")},
        {"JSON strings, one cell per character", t, Json("[\"12\", \"34\"]"), square},
        {"JSON rows", t, Json("[[1, 2], [3, 4]]"), square},
        {"JSON ragged", t, Json("[[1, 2], [3]]"), ragged},
        {"JSON no rows", t, Json("[]"), ragged},
        {"JSON empty first row", t, Json("[[]]"), ragged},
        {"JSON empty string row", t, Json("[\"\"]"), ragged},
        {"JSON object row", t, Json("[{\"1\": 0}]"), CoercedInput::matrix(Rows{{1}})},
        {"JSON character not a number", t, Json("[\"1a\"]"), std::string("t: 'a' is not a number")},
        {"JSON number rows", t, Json("[1, 2]"), WrongForm{}},
        {"JSON null row", t, Json("[null]"), WrongForm{}},
        {"integer", t, Int(3), WrongForm{}},
        {"JSON string", t, Json("\"1 2\""), WrongForm{}},
    });
}

// Typed edges are separated by commas or semicolons, and the two names by a hyphen, an en dash or
// a blank. "A-B-C" is refused because its split into two names is unclear. Weights must be given
// for all edges or for none. JSON items are walked as sequences: "AB" means an edge from A to B,
// while "C" has too few parts and is shown as ['C']. JSON names are trimmed and must not be blank,
// and numbers used as names become text, so 2.5 is "2.5". Empty input gives an empty list, which a
// minimum length can still refuse.
TEST(CoerceEdges, TextsAndJsonItems) {
    const ProcedureInput g = decl("g", "edges");
    run({
        {"dashed with weights", g, Text("A-B 4; B\u2013C 2.5"), CoercedInput::edges({E("A", "B", 4.0), E("B", "C", 2.5)})},
        {"mixed weights", g, Text("A-B 4, B-C"), std::string("g: give a weight for every edge or for none")},
        {"spaced", g, Text("A B"), CoercedInput::edges({E("A", "B")})},
        {"minus sign weight", g, Text("A-B \u22123"), CoercedInput::edges({E("A", "B", -3.0)})},
        {"unreadable", g, Text("A-B-C"), std::string("g: cannot read the edge 'A-B-C'; write 'A-B 4' or 'A B 4'")},
        {"bad weight", g, Text("A-B 1.2.3"), std::string("g: '1.2.3' is not a number")},
        {"nothing", g, Text(";;"), CoercedInput::edges({})},
        {"nothing below min", with_lengths(g, 1, std::nullopt), Text(";;"), std::string("g: needs at least 1 entries, got 0")},
        {"too many", with_lengths(g, std::nullopt, 1), Text("A-B; B-C"), std::string("g: allows at most 1 entries, got 2")},
        {"JSON short item", g, Json("[[\"A\", \"B\"], \"C\"]"), std::string("g: each edge is (u, v) or (u, v, weight); got ['C']")},
        {"JSON long item", g, Json("[[\"A\", \"B\", \"C\", \"D\"]]"),
         std::string("g: each edge is (u, v) or (u, v, weight); got ['A', 'B', 'C', 'D']")},
        {"JSON blank name", g, Json("[[\" \", \"B\"]]"), std::string("g: an edge needs two node names; got [' ', 'B']")},
        {"JSON strings", g, Json("[\"AB\", \"BC\"]"), CoercedInput::edges({E("A", "B"), E("B", "C")})},
        {"JSON weighted", g, Json("[[\"A\", \"B\", 2]]"), CoercedInput::edges({E("A", "B", 2.0)})},
        {"JSON trimmed names", g, Json("[[\" A \", \"B\\t\", \"1.5\"]]"), CoercedInput::edges({E("A", "B", 1.5)})},
        {"JSON bad weight", g, Json("[[\"A\", \"B\", \"x\"]]"), std::string("g: 'x' is not a number")},
        {"JSON boolean weight", g, Json("[[\"A\", \"B\", true]]"), std::string("g: expected a number, got True")},
        {"JSON number names", g, Json("[[1, 2.5]]"), CoercedInput::edges({E("1", "2.5")})},
        {"JSON mixed weights", g, Json("[[\"A\", \"B\"], [\"C\", \"D\", 1]]"),
         std::string("g: give a weight for every edge or for none")},
        {"JSON object keys", g, Json("{\"AB\": 1}"), CoercedInput::edges({E("A", "B")})},
        {"JSON number element", g, Json("[3]"), WrongForm{}},
        {"integer", g, Int(3), WrongForm{}},
        {"JSON string", g, Json("\"A-B\""), WrongForm{}},
    });
}

// The third argument is the number already computed from the input and decides whether there is a
// message; the second supplies the words. So "nan/1" is quoted as typed, while a float is shown
// bare as nan or -inf. A finite number gives nullopt, even at 1e308, which is still below the
// largest double of about 1.8e308. The wording has to stay equal to that of the vector rows above.
TEST(NonFiniteNumberInput, UsesTheVectorReadersWords) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(non_finite_number_message("x", Text("nan/1"), std::nan("")), "x: 'nan/1' is not a finite number");
    EXPECT_EQ(non_finite_number_message("x", Text("inf/2"), inf), "x: 'inf/2' is not a finite number");
    EXPECT_EQ(non_finite_number_message("x", Float(std::nan("")), std::nan("")), "x: nan is not a finite number");
    EXPECT_EQ(non_finite_number_message("x", Float(-inf), -inf), "x: -inf is not a finite number");
    EXPECT_EQ(non_finite_number_message("x", Text("3/4"), 0.75), std::nullopt);
    EXPECT_EQ(non_finite_number_message("x", Float(1e308), 1e308), std::nullopt);
}

}  // namespace
}  // namespace qv::test
