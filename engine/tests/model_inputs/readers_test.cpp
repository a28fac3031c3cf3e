// The number and list text readers: hand-picked cases, and a table generated
// from CPython's float() by tools/fixtures/engine_model_inputs.py.
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "model/number_readers.h"
#include "support.h"

namespace qv::test {
namespace {

const double kInf = std::numeric_limits<double>::infinity();

// ---- The generated table ----

std::string unhex(std::string_view h) {
    // Each pair of hex digits gives one byte, so "2d31" becomes "-1". Hex lets a fixture text hold
    // tabs, line ends or bytes that are not valid UTF-8 without upsetting the split in load_rows.
    // An odd digit at the end is dropped, and a pair such as "zz" makes std::stoi throw.
    std::string out;
    for (size_t i = 0; i + 1 < h.size(); i += 2) out += static_cast<char>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16));
    return out;
}

// An empty optional means the text must be refused, which differs from a text that reads as NaN.
// Other fields are the bit pattern of the double in hex: "3ff0000000000000" gives 1.0.
std::optional<double> expected_double(std::string_view field) {
    if (field == "none") return std::nullopt;
    if (field == "nan") return std::nan("");
    return std::bit_cast<double>(std::stoull(std::string(field), nullptr, 16));
}

// Writes a double so that equal texts mean equal bits: 0.0 gives sixteen zeros and -0.0 gives
// 8000000000000000, which == could not tell apart. NaNs share one text, so neither their sign nor
// their payload takes part in a comparison.
std::string bits_text(double x) {
    if (std::isnan(x)) return "nan";
    // Sixteen digits and the terminating zero.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(std::bit_cast<uint64_t>(x)));
    return buf;
}

// One line of the fixture. The kind picks the test that uses the row; the text is already decoded
// from hex, while expected stays as written because its form depends on the kind.
struct Row {
    std::string kind, text, expected, comment;
    int line = 0;
};

std::vector<Row> load_rows() {
    std::ifstream in(std::string(QV_TEST_DATA) + "/float_text_cases.tsv");
    // EXPECT and not ASSERT, since ASSERT returns without a value and does not compile in a
    // function that returns one. With no file the result is an empty table.
    EXPECT_TRUE(in.good()) << "fixture missing; run python3 tools/fixtures/engine_model_inputs.py";
    std::vector<Row> rows;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Counted before blank and # lines are skipped, so the number in a failure text is the
        // real line of the file.
        ++n;
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string part;
        while (std::getline(ss, part, '\t')) f.push_back(part);
        // std::getline yields no field for an empty text after the last tab. A row with an empty
        // expected field therefore needs a comment field after it, or it has two fields and is
        // reported here.
        if (f.size() < 3) { ADD_FAILURE() << "bad fixture line " << n; continue; }
        rows.push_back({f[0], unhex(f[1]), f[2], f.size() > 3 ? f[3] : "", n});
    }
    return rows;
}

const std::vector<Row>& rows() {
    // Loaded at the first call and shared by the table tests. A failure recorded in load_rows
    // shows up under whichever of them runs first.
    static const std::vector<Row> r = load_rows();
    return r;
}

std::string where(const Row& r) { return "fixture line " + std::to_string(r.line) + " " + r.comment; }

// The readers' result as the table writes it.
std::string entry_form(const Result<double>& r) {
    // A value becomes its bits, an error "msg:" and the bytes of its text in hex, so the message
    // "ab" gives "msg:6162". The prefix keeps a message from passing for a number.
    if (r.ok()) return bits_text(r.value());
    std::string m = r.error();
    std::string hex;
    // Taken as unsigned char so that bytes from 0x80 up stay two digits; a negative char would
    // widen to "ffffff.." and be cut off in the three-byte buffer.
    for (unsigned char c : m) {
        char b[3];
        std::snprintf(b, sizeof b, "%02x", c);
        hex += b;
    }
    return "msg:" + hex;
}

// A bare "msg" in the table asks only for a refusal, whatever its wording. Anything else must
// match in full, message bytes included.
bool matches(std::string_view expected, const std::string& got) {
    if (expected == "msg") return got.rfind("msg:", 0) == 0;
    return expected == got;
}

TEST(FloatTextTable, ParseFloatTextAgreesWithPythonFloat) {
    int checked = 0, differences = 0;
    for (const Row& r : rows()) {
        if (r.kind != "float") continue;
        ++checked;
        // Rows whose comment holds "differs:" are compared like the rest; they are counted only to
        // make sure the table still has some.
        if (r.comment.find("differs:") != std::string::npos) ++differences;
        auto got = parse_float_text(r.text);
        auto want = expected_double(r.expected);
        // Both optionals are read below, so a mismatch in presence has to end the test here.
        ASSERT_EQ(got.has_value(), want.has_value()) << where(r);
        if (got) {
            EXPECT_EQ(bits_text(*got), bits_text(*want)) << where(r);
        }
    }
    // Without these bounds a missing or truncated table would pass, as the loop would have nothing
    // to compare.
    EXPECT_GT(checked, 1000);
    EXPECT_GT(differences, 0);
}

TEST(FloatTextTable, NumberErrorAgreesOnEntries) {
    for (const Row& r : rows()) {
        if (r.kind != "entry") continue;
        // The name "y" becomes part of the message, so it has to be the name that the expected
        // messages in the table carry.
        std::string got = entry_form(number_error(Text(r.text), "y"));
        EXPECT_TRUE(matches(r.expected, got)) << where(r) << " got " << got;
        // A JSON string entry reads the same way.
        std::string quoted = json::quote(r.text);
        // Quoted and parsed again, the text must come back unchanged and give the same number or
        // the same message, so one expected field serves both checks.
        std::string got_json = entry_form(number_error(Json(quoted), "y"));
        EXPECT_TRUE(matches(r.expected, got_json)) << where(r) << " (as a JSON string)";
    }
}

// Entries are joined by commas: 1.0 and 2.0 give "3ff0000000000000,4000000000000000". A vector
// without entries is spelled "empty", and "wrong form" can match neither bits nor a message.
std::string vector_form(const CoerceResult& r) {
    if (r.is_message()) return entry_form(r.message());
    if (!r.is_value()) return "wrong form";
    const auto& xs = r.value().as_vector();
    if (xs.empty()) return "empty";
    std::string out;
    for (size_t i = 0; i < xs.size(); ++i) out += (i ? "," : "") + bits_text(xs[i]);
    return out;
}

// Same form as vector_form with "|" between rows, so the rows 1 and 2 give
// "3ff0000000000000|4000000000000000". A matrix without rows gives an empty text.
std::string matrix_form(const CoerceResult& r) {
    if (r.is_message()) return entry_form(r.message());
    if (!r.is_value()) return "wrong form";
    std::string out;
    const auto& m = r.value().as_matrix();
    for (size_t i = 0; i < m.size(); ++i) {
        if (i) out += "|";
        for (size_t j = 0; j < m[i].size(); ++j) out += (j ? "," : "") + bits_text(m[i][j]);
    }
    return out;
}

// Compared with plain equality and not through matches, so a bare "msg" is not accepted here: a
// refusal must agree byte for byte. Rows of other kinds are passed over.
TEST(FloatTextTable, VectorAndMatrixTexts) {
    for (const Row& r : rows()) {
        if (r.kind == "vector") {
            EXPECT_EQ(vector_form(coerce_inputs(decl("y", "vector"), Text(r.text))), r.expected) << where(r);
        } else if (r.kind == "matrix") {
            EXPECT_EQ(matrix_form(coerce_inputs(decl("y", "matrix"), Text(r.text))), r.expected) << where(r);
        }
    }
}

// ---- Hand-picked cases ----

TEST(ParseFloatText, DocumentedCases) {
    struct Case { const char* text; std::optional<double> want; };
    // An underscore counts only between two digits, so "1_000.5" and "1e1_0" read while "1_.5"
    // does not. Digits outside ASCII are refused although white space outside ASCII is stripped. A
    // value out of range is no refusal: "1e400" gives infinity and "1e-400" gives zero.
    const Case cases[] = {
        {" 1_000.5 ", 1000.5}, {"1e1_0", 1e10}, {"1__0", std::nullopt}, {"_1", std::nullopt},
        {"1_", std::nullopt}, {"1_.5", std::nullopt}, {"-inf", -kInf}, {"+Infinity", kInf}, {"INF", kInf},
        {"--1", std::nullopt}, {"+-1", std::nullopt}, {"e5", std::nullopt}, {".", std::nullopt},
        {"1e", std::nullopt}, {"1.2.3", std::nullopt}, {"0x10", std::nullopt}, {"1,000", std::nullopt},
        {".5", 0.5}, {"5.", 5.0}, {"1E+3", 1000.0}, {"1e400", kInf}, {"-1e400", -kInf},
        {"", std::nullopt}, {"   ", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt},
        {"\uFF11", std::nullopt}, {"\u0661\u0662", std::nullopt}, {"\u00A0\u2003" "2\u3000", 2.0},
        {"1e-400", 0.0},
    };
    for (const Case& c : cases) {
        auto got = parse_float_text(c.text);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.text;
        if (got) {
            // == suits infinities but fails for NaN and takes -0.0 for 0.0, which is why those are
            // checked separately below.
            EXPECT_EQ(*got, *c.want) << c.text;
        }
    }
    for (const char* t : {"nan", "-NaN", "+nan"}) {
        auto got = parse_float_text(t);
        ASSERT_TRUE(got) << t;
        EXPECT_TRUE(std::isnan(*got)) << t;
    }
    EXPECT_TRUE(std::signbit(*parse_float_text("-0")));
    // The value underflows to zero and must still keep the sign it was written with.
    EXPECT_TRUE(std::signbit(*parse_float_text("-1e-400")));
}

TEST(NumberError, EveryVariant) {
    // The first alternative of want is a number and the second a message, so index 0 means that
    // the reading must succeed.
    struct Case { const char* label; InputValue value; std::variant<double, std::string> want; };
    // Commas are dropped wherever they stand: "1,000" gives 1000 and the JSON string "1,5" gives
    // 15, although parse_float_text refuses a comma. U+2212 counts as a minus sign. Texts appear
    // in messages with Python quotes, other values in their Python form, so JSON true shows as
    // True. The JSON number 1e999 is refused and named as written, while 1e-999 reads as zero.
    const std::vector<Case> cases = {
        {"thousands", Text("1,000"), 1000.0},
        {"minus sign", Text("\u22122"), -2.0},
        {"blanks", Text(" 2.5 "), 2.5},
        {"inf text", Text("inf"), std::string("x: 'inf' is not a finite number")},
        {"word", Text("abc"), std::string("x: 'abc' is not a number")},
        {"quote in text", Text("it's"), std::string("x: \"it's\" is not a number")},
        {"integer", Int(-7), -7.0},
        {"float", Float(0.25), 0.25},
        {"float NaN", Float(std::nan("")), std::string("x: nan is not a finite number")},
        {"float inf", Float(kInf), std::string("x: inf is not a finite number")},
        {"JSON true", Json("true"), std::string("x: expected a number, got True")},
        {"JSON null", Json("null"), std::string("x: None is not a number")},
        {"JSON array", Json("[1, \"a\"]"), std::string("x: [1, 'a'] is not a number")},
        {"JSON object", Json("{\"a\": null}"), std::string("x: {'a': None} is not a number")},
        {"JSON number", Json("-2.5e-3"), -0.0025},
        {"JSON huge number", Json("1e999"), std::string("x: 1e999 is beyond the largest number this program computes with")},
        {"JSON tiny number", Json("1e-999"), 0.0},
        {"JSON string", Json("\"1,5\""), 15.0},
        {"JSON string word", Json("\"two\""), std::string("x: 'two' is not a number")},
        {"JSON string nan", Json("\"nan\""), std::string("x: 'nan' is not a finite number")},
    };
    for (const Case& c : cases) {
        auto got = number_error(c.value, "x");
        // Success and the kind of expectation must agree before either std::get below, which
        // throws on the wrong alternative.
        ASSERT_EQ(got.ok(), c.want.index() == 0) << c.label;
        if (got.ok()) {
            EXPECT_EQ(got.value(), std::get<0>(c.want)) << c.label;
        } else {
            EXPECT_EQ(got.error(), std::get<1>(c.want)) << c.label;
        }
    }
}

TEST(LooksLikeWholeNumber, Cases) {
    // After an optional sign a digit must come first; digits, commas and underscores may then
    // follow freely. True speaks of the shape only: "1__" passes here although its underscores
    // follow no rule that parse_float_text accepts.
    for (const char* t : {"-12", "+1,000", "1_0", " 7 ", "\u22123", "0", "1,", "1__"})
        EXPECT_TRUE(looks_like_whole_number(t)) << t;
    // A sign alone, a leading comma or underscore, a second sign, an inner blank or a digit
    // outside ASCII is enough to say no.
    for (const char* t : {"1e3", "1.0", "-", "+", "\u2212", ",1", "", " ", "_1", "--1", "\u0661", "1 2"})
        EXPECT_FALSE(looks_like_whole_number(t)) << t;
}

TEST(SplitEntries, Cases) {
    using V = std::vector<std::string>;
    struct Case { const char* text; V want; };
    // One outer pair of brackets is taken off, no more: "[[1,2]]" leaves "[1" and "2]", and a lone
    // "[" stays as an entry. Runs of separators count as one and make no empty entries, so
    // ",,;1,," gives just "1".
    const Case cases[] = {
        {" [1, 2;3\t4] ", V{"1", "2", "3", "4"}},
        {"[[1,2]]", V{"[1", "2]"}},
        {"", V{}},
        {"[]", V{}},
        {"[", V{"["}},
        {"1\u00A0\u20032", V{"1", "2"}},
        {",,;1,,", V{"1"}},
        {"a\u200Bb", V{"a\u200Bb"}},  // zero-width space is not white space
    };
    for (const Case& c : cases) EXPECT_EQ(split_entries(c.text), c.want) << c.text;
}

TEST(SplitMatrixRows, Cases) {
    using V = std::vector<std::string_view>;
    struct Case { const char* text; V want; };
    // In the nested form rows are parted by blanks, with or without a single comma. Two commas are
    // no row break, so "[[1, 2],,[3, 4]]" stays one row with the inner brackets in it. Empty rows
    // are dropped, rows keep their outer blanks as in " 3 4", and a single pair of brackets is
    // left in place.
    const Case cases[] = {
        {"[[1, 2], [3, 4]]", V{"1, 2", "3, 4"}},
        {"[[1, 2] [3, 4]]", V{"1, 2", "3, 4"}},
        {"[[1, 2]\n,\n[3, 4]]", V{"1, 2", "3, 4"}},
        {"[[1, 2],,[3, 4]]", V{"1, 2],,[3, 4"}},
        {"1 2; 3 4;", V{"1 2", " 3 4"}},
        {" ; ;", V{}},
        {"[[]]", V{}},
        {"[[1], [], [2]]", V{"1", "2"}},
        {"[1, 2]", V{"[1, 2]"}},
    };
    for (const Case& c : cases) EXPECT_EQ(split_matrix_rows(c.text), c.want) << c.text;
}

TEST(ReadEdgeText, Cases) {
    using Items = EdgeItems;
    // The alternatives stand in the same order as in the result of read_edge_text; the comparison
    // of indexes below relies on it.
    struct Case { const char* text; std::variant<Items, std::string, WrongForm> want; };
    // A hyphen or an en dash joins two names when it is the only joiner, so "A-B-C" is refused.
    // With three pieces the first is taken whole: "A-B 4 5" is an edge from "A-B" to "4" with
    // weight "5". The third piece must look like a number, yet it is handed back as text, U+2212
    // included. The message names the first edge that fails.
    const Case cases[] = {
        {"A-B 4; B\u2013C 2", Items{{"A", "B", "4"}, {"B", "C", "2"}}},
        {"A B", Items{{"A", "B"}}},
        {"A-B-C", std::string("g: cannot read the edge 'A-B-C'; write 'A-B 4' or 'A B 4'")},
        {"A-B 4 5", Items{{"A-B", "4", "5"}}},
        {";;", Items{}},
        {"", Items{}},
        {" A - B , C D -2.5e1 ", Items{{"A", "B"}, {"C", "D", "-2.5e1"}}},
        {"A-B \u22121", Items{{"A", "B", "\u22121"}}},
        {"A", std::string("g: cannot read the edge 'A'; write 'A-B 4' or 'A B 4'")},
        {"A B C D", std::string("g: cannot read the edge 'A B C D'; write 'A-B 4' or 'A B 4'")},
        {"x, it's", std::string("g: cannot read the edge 'x'; write 'A-B 4' or 'A B 4'")},
        {"A B x", std::string("g: cannot read the edge 'A B x'; write 'A-B 4' or 'A B 4'")},
    };
    for (const Case& c : cases) {
        auto got = read_edge_text(c.text, "g");
        ASSERT_EQ(got.index(), c.want.index()) << c.text;
        if (got.index() == 0) {
            EXPECT_EQ(std::get<0>(got), std::get<0>(c.want)) << c.text;
        } else if (got.index() == 1) {
            EXPECT_EQ(std::get<1>(got), std::get<1>(c.want)) << c.text;
        }
    }
}

TEST(AsList, Cases) {
    // Elements take the plainest variant that holds them. -0 becomes the integer 0, and
    // 9223372036854775808, one past the largest int64_t, becomes a float. Null, booleans and
    // nested arrays stay JSON.
    auto list = as_list(Json("[1, 2.5, \"x\", null, -0, 9223372036854775808, 1e999, [1], true]"));
    ASSERT_TRUE(list);
    // The indexing below needs all nine elements, so a shorter list must stop the test.
    ASSERT_EQ(list->size(), 9u);
    const auto& l = *list;
    EXPECT_TRUE(l[0].is_int() && l[0].as_int() == 1);
    EXPECT_TRUE(l[1].is_float() && l[1].as_float() == 2.5);
    EXPECT_TRUE(l[2].is_text() && l[2].as_text() == "x");
    EXPECT_TRUE(l[3].is_json() && l[3].as_json().is_null());
    EXPECT_TRUE(l[4].is_int() && l[4].as_int() == 0);
    EXPECT_TRUE(l[5].is_float() && l[5].as_float() == 9223372036854775808.0);
    // Beyond the doubles: kept as written, so that its refusal names it.
    EXPECT_TRUE(l[6].is_json() && l[6].as_json().if_number() && l[6].as_json().if_number()->text() == "1e999");
    EXPECT_TRUE(l[7].is_json() && l[7].as_json().is_array());
    EXPECT_TRUE(l[8].is_json() && l[8].as_json().is_bool());

    // An object counts as the list of its keys, in the order written; its values are not used.
    auto keys = as_list(Json("{\"a\": 1, \"b\": [2]}"));
    ASSERT_TRUE(keys);
    ASSERT_EQ(keys->size(), 2u);
    EXPECT_EQ((*keys)[0].as_text(), "a");
    EXPECT_EQ((*keys)[1].as_text(), "b");

    // Only JSON arrays and objects are lists here. A text is not split, and a JSON string that
    // holds "[1]" is not parsed again.
    EXPECT_FALSE(as_list(Text("1 2")));
    EXPECT_FALSE(as_list(Int(1)));
    EXPECT_FALSE(as_list(Float(1.0)));
    EXPECT_FALSE(as_list(Json("null")));
    EXPECT_FALSE(as_list(Json("\"[1]\"")));
    EXPECT_FALSE(as_list(Json("3")));
}

TEST(ReadNumberRows, FirstMessageWins) {
    std::vector<std::vector<InputValue>> rows;
    rows.push_back({Int(1), Text("2")});
    // An empty row is no error and stays in the result, so row positions are kept.
    rows.push_back({});
    auto ok = read_number_rows(rows, "t");
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok.value(), (NumberRows{{1.0, 2.0}, {}}));
    // Both entries of this row are bad. The message about 'x' shows that reading goes from left to
    // right and stops at the first failure.
    rows.push_back({Text("x"), Json("true")});
    auto bad = read_number_rows(rows, "t");
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error(), "t: 'x' is not a number");
}

TEST(ShownAndQuotedText, ByVariant) {
    struct Case { InputValue value; const char* shown; const char* quoted; };
    // The two forms differ for a Text only: shown leaves it bare, quoted follows Python's repr.
    // That means single quotes, double quotes if the text has an apostrophe, and single quotes
    // with \' if it has both kinds. A JSON string is quoted in either form, and a whole float
    // keeps its ".0".
    const std::vector<Case> cases = {
        {Text("a b"), "a b", "'a b'"},
        {Text("it's"), "it's", "\"it's\""},
        {Text("\"it's\""), "\"it's\"", "'\"it\\'s\"'"},
        {Int(-12), "-12", "-12"},
        {Float(2.0), "2.0", "2.0"},
        {Float(std::nan("")), "nan", "nan"},
        {Float(-kInf), "-inf", "-inf"},
        {Float(1e16), "1e+16", "1e+16"},
        {Json("\"x\""), "'x'", "'x'"},
        {Json("[null, true, \"x\", [1.5]]"), "[None, True, 'x', [1.5]]", "[None, True, 'x', [1.5]]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown_text(c.value), c.shown);
        EXPECT_EQ(quoted_text(c.value), c.quoted);
    }
    // Items take their quoted form, so the text A gets quotes while the numbers do not.
    EXPECT_EQ(list_text({Text("A"), Int(1), Float(0.5), Json("null")}), "['A', 1, 0.5, None]");
    EXPECT_EQ(list_text({}), "[]");
}

// ---- Lists read in one pass ----

// The list as the entry-by-entry road reads it: split_entries, then each
// piece as a text through number_error, the first message winning.
std::variant<std::vector<double>, std::string> entry_by_entry(std::string_view text) {
    std::vector<double> xs;
    // Serves as the expected side for read_number_text. Numbers read before a bad piece are thrown
    // away: "1 two 3" gives only the message about 'two'.
    for (const std::string& piece : split_entries(text)) {
        auto x = number_error(InputValue::text(piece), "x");
        if (!x.ok()) return x.error();
        xs.push_back(x.value());
    }
    return xs;
}

// Equal results, doubles compared by their bits (signed zeros differ).
std::string disagreement(const std::variant<std::vector<double>, std::string>& got,
                         const std::variant<std::vector<double>, std::string>& want) {
    // An empty text means agreement; otherwise the text says what differs, and EXPECT_EQ against
    // "" prints it.
    if (got.index() != want.index()) return "one gives numbers, the other a message";
    if (got.index() == 1) return std::get<1>(got) == std::get<1>(want) ? "" : std::get<1>(got) + " vs " + std::get<1>(want);
    const auto& a = std::get<0>(got);
    const auto& b = std::get<0>(want);
    if (a.size() != b.size()) return "lengths differ";
    for (size_t i = 0; i < a.size(); ++i)
        if (std::bit_cast<uint64_t>(a[i]) != std::bit_cast<uint64_t>(b[i])) return "entry " + std::to_string(i) + " differs";
    return "";
}

TEST(ReadNumberText, AgreesWithEntryByEntryReading) {
    // Covers both outcomes: lists that read, and texts whose message must match that of the
    // reference, among them broken UTF-8, unbalanced brackets and numbers outside the range of a
    // double.
    std::vector<std::string> texts = {
        "1, 2.5, -3e2", " [1 2;3\t4] ", "", "[]", "[", "-0, +0, 0.0, -0.0", "\u22123, 4", "1_000, 2", "1__0",
        "inf", "-Infinity, 2", "nan", "1e999", "-1e999", "1e-400", "4.9e-324", "1,000", "1.5e", "3eV", ".5, 5.",
        "0x10", "abc", "1 two 3", "1\u00A0\u20032", "a\u200Bb", "\xff", "1\xe2\x80", "1e+5, 1E-5, +.5",
        "00012, 1.2.3", "--1", "+-1", "1e5_0", "\u0661", std::string(200, '9'), "[[1,2]]",
        // Texts the one-pass reader takes or must hand over.
        "1.5[", " \t[3]\n", "[1, 2] x", "1e5.5", "1.5e+", "+", "-", "-.5", "5-", "1;;2,,3", "1 ,", ",", "1\u00A0",
        "\u00A0[1]", "1e-320, -1e-400", "1.0e308, 1.8e308", "2.5\v3\f4\r5", "1e", "0x1p3", "[1]]", "[-]",
    };
    // Mutations of a valid list: every byte replaced in turn by a few others.
    const std::string base = "[1.5, -2e3; 3_0 \u2212" "4 ,.5]";
    // The loop goes by bytes, so it also breaks up the three bytes of U+2212. In UTF-8 the list
    // has 25 bytes, and nine replacements for each add 225 texts.
    for (size_t i = 0; i < base.size(); ++i)
        for (char c : {'x', ',', ' ', '-', 'e', '_', '.', '\x80', '['}) {
            std::string t = base;
            t[i] = c;
            texts.push_back(t);
        }
    // Long entries, which the quick reader of plain decimals takes when 32
    // bytes are left after them: every byte of a list replaced in turn.
    const std::string plain =
        "962.5384162773977, 214.61229247189638; -0.1 +12345678.12345678901\t1.123456789, 3.0e5, 7, "
        "00.5000000000000000, 0.0000000000000001 99999999.99999999999 .5 5. 12345678 123456789 "
        "0.12345678901234567, 1.5";
    texts.push_back(plain);
    // A '5' in place of the single blank before .5 glues two entries into one with two points,
    // which must be refused; in place of the comma after 3.0e5 it changes the exponent to 55.
    for (size_t i = 0; i < plain.size(); ++i)
        for (char c : {'x', ',', ' ', '-', 'e', '.', '5', '\x80'}) {
            std::string t = plain;
            t[i] = c;
            texts.push_back(t);
        }
    for (const std::string& t : texts) {
        auto read = read_number_text(t, "x");
        std::variant<std::vector<double>, std::string> got;
        if (read.ok()) got = read.value();
        else got = read.error();
        EXPECT_EQ(disagreement(got, entry_by_entry(t)), "") << t;
    }
}

TEST(ReadNumberList, AgreesWithListElementReading) {
    const char* const arrays[] = {
        "[1, 2.5, -0, -0.0, 1e999, 1e-400, 123456789012345678901234567890]", "[]", "[\"3\", \"\u22124\", \"x\"]",
        "[true]", "[null]", "[[1]]", "[{}]", "[1, \"nan\"]", "[\"1,000\"]", "{\"1\": 0, \"2\": 0}", "{\"a\": 1}",
        "[9223372036854775807, -9223372036854775808, 9223372036854775808]",
    };
    // The reference is as_list followed by number_error on each element. Objects are read by their
    // keys, so {"1": 0, "2": 0} gives 1 and 2 and {"a": 1} gives a message.
    for (const char* text : arrays) {
        const InputValue value = Json(text);
        std::variant<std::vector<double>, std::string> want = std::vector<double>{};
        const std::optional<std::vector<InputValue>> elements = as_list(value);
        ASSERT_TRUE(elements) << text;
        for (const InputValue& e : *elements) {
            auto x = number_error(e, "x");
            if (!x.ok()) {
                want = x.error();
                // Needed because want now holds a message: std::get<0> would throw on the next
                // element.
                break;
            }
            std::get<0>(want).push_back(x.value());
        }
        auto got = read_number_list(value, "x");
        // The third alternative says that the value is no list at all, which cannot be right for
        // these arrays and objects.
        ASSERT_NE(got.index(), 2u) << text;
        // The result has three alternatives and disagreement takes two, so it is copied over once
        // the third is ruled out.
        std::variant<std::vector<double>, std::string> same;
        if (got.index() == 0) same = std::get<0>(got);
        else same = std::get<1>(got);
        EXPECT_EQ(disagreement(same, want), "") << text;
    }
    // A value that is no list gives the third alternative and not a message, JSON null included.
    EXPECT_EQ(read_number_list(Json("5"), "x").index(), 2u);
    EXPECT_EQ(read_number_list(InputValue::integer(5), "x").index(), 2u);
    EXPECT_EQ(read_number_list(Json("null"), "x").index(), 2u);
}

}  // namespace
}  // namespace qv::test
