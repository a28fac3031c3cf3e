// Text forms, number text and integer formats against CPython (tables from
// tools/fixtures/engine_runtime_core.py), and the deliberate differences from CPython.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/compare.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/value.h"
#include "text/number.h"

namespace qv {
namespace {

std::string data_path(const char* name) { return std::string(QV_TEST_DATA) + "/" + name; }

double from_hex(const std::string& h) { return std::bit_cast<double>(std::stoull(h, nullptr, 16)); }

// Turns pairs of hex digits into bytes, so "c3a9" becomes the two UTF-8 bytes of U+00E9. A lone
// "-" stands for the empty string, since a field read with >> cannot be empty. An odd last digit
// is ignored.
std::string unhex(const std::string& h) {
    std::string out;
    if (h == "-") return out;
    for (size_t i = 0; i + 1 < h.size(); i += 2) out += static_cast<char>(std::stoi(h.substr(i, 2), nullptr, 16));
    return out;
}

// Drops blank lines and # lines. A fatal ASSERT cannot be used in a function that returns a value,
// so a file that does not open gives a failure and an empty vector; the callers then stop on their
// size checks.
std::vector<std::string> lines_of(const char* name) {
    std::ifstream f(data_path(name));
    EXPECT_TRUE(f.good()) << name;
    std::vector<std::string> out;
    std::string line;
    while (std::getline(f, line))
        if (!line.empty() && line[0] != '#') out.push_back(line);
    return out;
}

// The generator of tools/fixtures/engine_runtime_core.py, step for step.
struct SplitMix64 {
    // Holds just the running sum; the mixed value is never written back, so the sequence depends
    // on nothing but the seed and the number of calls.
    uint64_t s;
    uint64_t next() {
        // The sums and products wrap modulo 2^64, which unsigned arithmetic guarantees. The script
        // must wrap the same way to produce the same sequence.
        s += 0x9E3779B97F4A7C15ull;
        uint64_t z = s;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

double generated_double(SplitMix64& g) {
    // These powers of ten are exact as doubles, so the division below rounds just once.
    static const double pow10[12] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};
    // Three numbers are drawn on each call, even when the chosen kind does not use b. Drawing on
    // demand would shift the doubles that follow and break agreement with the tables. The draws
    // happen in the order written.
    uint64_t kind = g.next() % 4, a = g.next(), b = g.next();
    // A raw bit pattern may be any double, including NaN, infinities and subnormals.
    if (kind == 0) return std::bit_cast<double>(a);
    if (kind == 1) {
        // The biased exponent runs from 983 to 1062, so the magnitudes lie from 2^-40 to just
        // under 2^40. The top bit of b gives the sign and the low 52 bits of a the fraction.
        uint64_t exp = 1023 - 40 + (b % 80);
        return std::bit_cast<double>(((b >> 63) << 63) | (exp << 52) | (a & ((uint64_t{1} << 52) - 1)));
    }
    // Gives short decimals: 1234567 with a divisor of 10^3 becomes 1234.567.
    if (kind == 2) return static_cast<double>(a % 10000000) / pow10[b % 12];
    // The shift of 0 to 63 varies the size of the integer; values above 2^53 may be rounded in the
    // conversion.
    return static_cast<double>(a >> (b % 64));
}

// Takes the hash so far and returns the new one, so many texts can be chained without being stored
// together. The loop variable must be unsigned: a signed char would spread the sign of a byte
// above 0x7F over the high bits of the hash.
uint64_t fnv1a(std::string_view s, uint64_t h) {
    for (unsigned char c : s) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}

// Each block of doubles starts its hash from this value again, so a wrong text in one block does
// not make later blocks fail.
constexpr uint64_t kFnvStart = 0xCBF29CE484222325ull;

// ---- float_repr ----

TEST(FloatRepr, ChosenDoublesMatchCPython) {
    auto lines = lines_of("float_repr_cases.txt");
    ASSERT_GT(lines.size(), 5000u);
    int bad = 0;
    for (const auto& l : lines) {
        // Splits at the first space: the bits of the double stand before it, the expected text
        // after it.
        auto sp = l.find(' ');
        double x = from_hex(l.substr(0, sp));
        std::string want = l.substr(sp + 1);
        std::string got = float_repr(x);
        // The counter rises on a mismatch alone. The first 19 are reported in full, and the final
        // check still fails on the total.
        if (got != want && ++bad < 20) ADD_FAILURE() << l.substr(0, sp) << ": got " << got << " want " << want;
    }
    EXPECT_EQ(bad, 0);
}

TEST(FloatRepr, GeneratedDoublesMatchCPython) {
    auto lines = lines_of("float_repr_blocks.txt");
    ASSERT_EQ(lines.size(), 120u);  // 120,000 doubles
    // The generator runs on across the blocks, so the lines must be read in file order and none
    // may be skipped.
    SplitMix64 g{0x5EED0001};
    for (const auto& l : lines) {
        std::istringstream in(l);
        int block;
        std::string want, first;
        in >> block >> want >> first;
        uint64_t h = kFnvStart;
        for (int i = 0; i < 1000; ++i) {
            double x = generated_double(g);
            if (i == 0) {
                // The table stores the first double of each block, which separates a generator
                // that has drifted from a wrong text. Bits are compared because a generated NaN
                // would not equal itself.
                ASSERT_EQ(std::bit_cast<uint64_t>(x), std::bit_cast<uint64_t>(from_hex(first)))
                    << "generator out of step in block " << block;
            }
            // The newline marks where a text ends; without it "1" then "23" would hash the same as
            // "12" then "3".
            h = fnv1a(float_repr(x) + "\n", h);
        }
        // Sixteen hex digits and the terminating null. The format keeps leading zeros, as the
        // comparison is on text.
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        EXPECT_EQ(buf, want) << "block " << block;
    }
}

TEST(FloatRepr, DocumentedForms) {
    EXPECT_EQ(float_repr(0.1), "0.1");
    // Exponent form starts at 1e16 for large numbers and below 1e-4 for small ones; between them a
    // whole number keeps its ".0".
    EXPECT_EQ(float_repr(1e16), "1e+16");
    EXPECT_EQ(float_repr(1e15), "1000000000000000.0");
    EXPECT_EQ(float_repr(0.0001), "0.0001");
    EXPECT_EQ(float_repr(0.00001), "1e-05");
    EXPECT_EQ(float_repr(-0.0), "-0.0");
    EXPECT_EQ(float_repr(-std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(float_repr(1.2345678901234568e+17), "1.2345678901234568e+17");
    // Parts of a complex drop the ".0" that float_repr adds, but keep the sign of zero.
    EXPECT_EQ(complex_part_text(2.0), "2");
    EXPECT_EQ(complex_part_text(-0.0), "-0");
    EXPECT_EQ(complex_part_text(1e16), "1e+16");
}

// ---- format_sig ----

TEST(FormatSig, MatchesPercentG) {
    auto lines = lines_of("sig_cases.txt");
    ASSERT_GT(lines.size(), 3000u);
    int bad = 0;
    for (const auto& l : lines) {
        std::istringstream in(l);
        std::string first;
        in >> first;
        // Lines come in two shapes: "long" with one precision, the bits and one text, or the bits
        // followed by 17 texts for the precisions 1 to 17.
        if (first == "long") {
            int n;
            std::string hex, want;
            in >> n >> hex >> want;
            std::string got = format_sig(from_hex(hex), n);
            if (got != want && ++bad < 20) ADD_FAILURE() << hex << " n=" << n << ": got " << got << " want " << want;
            continue;
        }
        double x = from_hex(first);
        for (int n = 1; n <= 17; ++n) {
            std::string want;
            in >> want;
            std::string got = format_sig(x, n);
            if (got != want && ++bad < 20) ADD_FAILURE() << first << " n=" << n << ": got " << got << " want " << want;
        }
    }
    EXPECT_EQ(bad, 0);
}

TEST(FormatSig, GeneratedDoublesMatchPercentG) {
    auto lines = lines_of("sig_blocks.txt");
    ASSERT_EQ(lines.size(), 20u);
    SplitMix64 g{0x5EED0002};
    for (const auto& l : lines) {
        std::istringstream in(l);
        int block;
        std::string want;
        in >> block >> want;
        uint64_t h = kFnvStart;
        for (int i = 0; i < 1000; ++i) {
            double x = generated_double(g);
            // Each double adds 17 texts, so a block hash covers 17,000 of them. The order of the
            // loops is part of what the table records.
            for (int n = 1; n <= 17; ++n) h = fnv1a(format_sig(x, n) + "\n", h);
        }
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        EXPECT_EQ(buf, want) << "block " << block;
    }
}

TEST(FormatSig, DocumentedForms) {
    struct Row {
        double x;
        int n;
        const char* want;
    } rows[] = {
        {0.1, 6, "0.1"}, {1.0 / 3, 6, "0.333333"}, {2.0 / 3, 4, "0.6667"}, {123456.0, 6, "123456"},
        {1234567.0, 6, "1.23457e+06"}, {100.0, 6, "100"}, {100.0, 2, "1e+02"}, {0.0001, 6, "0.0001"},
        {0.00001, 6, "1e-05"}, {0.000012345, 3, "1.23e-05"}, {-2.5, 6, "-2.5"}, {-0.0, 6, "-0"},
        {1e300, 4, "1e+300"}, {5e-324, 6, "4.94066e-324"}, {9.99, 2, "10"}, {9.96, 2, "10"}, {0.5, 1, "0.5"},
        {2.5, 1, "2"}, {3.5, 1, "4"}, {-std::numeric_limits<double>::quiet_NaN(), 6, "nan"},
        {-HUGE_VAL, 6, "-inf"}, {HUGE_VAL, 3, "inf"},
    };
    // Rounding comes before the choice of form: 9.96 to two digits becomes 10, whose exponent 1 is
    // below the precision 2, so it stays plain. 100.0 has exponent 2, which is not below 2, and
    // prints as 1e+02. Ties go to even: 2.5 gives 2 and 3.5 gives 4.
    for (const auto& r : rows) EXPECT_EQ(format_sig(r.x, r.n), r.want) << r.x << " n=" << r.n;
}

TEST(FormatSig, ExtremePrecisions) {
    // 5e-324 has 751 significant digits; more precision only adds zeros,
    // which the %g form removes.
    std::string full = format_sig(5e-324, 65536);
    EXPECT_EQ(full.substr(0, 8), "4.940656");
    EXPECT_EQ(full.substr(full.size() - 5), "e-324");
    // 1000 digits already exceed the 751 that exist, so both precisions must give the same text.
    EXPECT_EQ(full, format_sig(5e-324, 1000));
    EXPECT_EQ(format_sig(0.5, 0), "0.5");  // below 1 is taken as 1
}

// ---- format_int ----

TEST(FormatInt, OneLetterSpecsMatchCPython) {
    auto lines = lines_of("format_cases.txt");
    ASSERT_GT(lines.size(), 200u);
    for (const auto& l : lines) {
        std::istringstream in(l);
        std::string n, spec, arrow, res;
        in >> n >> spec >> arrow >> res;
        // The table writes an empty spec as "-", because >> would otherwise take the arrow as the
        // spec.
        if (spec == "-") spec.clear();
        auto r = format_int(PyValue::integer(std::stoll(n)), spec);
        // For an error, one more field holds the message in hex, since a message with spaces would
        // be split by >>.
        if (res == "ERR") {
            std::string msg;
            in >> msg;
            ASSERT_FALSE(r.ok()) << l;
            EXPECT_EQ(r.error().kind, ErrKind::Value);
            EXPECT_EQ(r.error().msg, unhex(msg)) << l;
        } else {
            ASSERT_TRUE(r.ok()) << l;
            EXPECT_EQ(r.value().as_str(), unhex(res)) << l;
        }
    }
}

TEST(FormatInt, OtherKinds) {
    // Folds an error into text as "ERR " and its message, so that one string comparison covers
    // both outcomes.
    auto text = [](const PyValue& v, const char* spec = "") {
        auto r = format_int(v, spec);
        return r.ok() ? r.value().as_str() : "ERR " + r.error().msg;
    };
    EXPECT_EQ(text(PyValue::boolean(true)), "True");
    EXPECT_EQ(text(PyValue::real(2.5)), "2.5");
    EXPECT_EQ(text(make_str("it's")), "it's");
    EXPECT_EQ(text(make_list({make_str("a"), PyValue::integer(1)})), "['a', 1]");
    EXPECT_EQ(text(make_fraction(Rational::from_i64(-3, 4))), "-3/4");
    EXPECT_EQ(text(PyValue::none()), "None");
    ExactInt big = ExactInt(10).pow(4300);  // 4301 digits: refused, not "<int of N bits>"
    EXPECT_EQ(text(make_bigint(big)), "ERR " + int_digit_limit_message());
    ExactInt ok = big - ExactInt(1);
    // 10^4300 - 1 is 4300 nines, exactly at the digit limit, and is therefore written in full.
    EXPECT_EQ(text(make_bigint(ok)).size(), 4300u);
}

// Differences from CPython that the runtime keeps on purpose.
TEST(FormatInt, DifferenceLongSpecGivesFloatText) {
    // CPython pads "5d" to a width of five; only one-letter types are read here.
    EXPECT_EQ(format_int(PyValue::integer(5), "5d").value().as_str(), "5.0");
    EXPECT_EQ(format_int(PyValue::integer(-12), ",").value().as_str(), "-12.0");  // one char, not a type
}

TEST(FormatInt, DifferenceSurrogateIsRefused) {
    // CPython gives a lone surrogate; the runtime's texts are valid UTF-8.
    auto r = format_int(PyValue::integer(0xD800), "c");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().msg, "%c arg not in range(0x110000)");
}

TEST(FormatInt, DifferenceBigIntIgnoresType) {
    // A BigInt is always written in decimal.
    EXPECT_EQ(format_int(make_bigint(ExactInt(1).shl(64)), "x").value().as_str(), "18446744073709551616");
}

TEST(PadField, Alignments) {
    FormatSpec s;
    s.width = 7;
    s.fill = U'*';
    // No alignment is set in the record yet, so the last argument decides. The text -42 takes
    // three of the seven places and the four fill characters go before the sign.
    EXPECT_EQ(pad_field(s, "-", "", "42", Align::Right), "****-42");
    s.align = Align::Left;
    EXPECT_EQ(pad_field(s, "-", "", "42", Align::Right), "-42****");
    s.align = Align::Center;
    EXPECT_EQ(pad_field(s, "-", "", "42", Align::Right), "**-42**");
    s.align = Align::AfterSign;
    // AfterSign puts the padding between the prefix and the digits: "-0x" and "2a" take five
    // places, which leaves two for the fill.
    EXPECT_EQ(pad_field(s, "-", "0x", "2a", Align::Right), "-0x**2a");
    s.align = Align::Center;
    s.width = 6;
    // The text has three characters in four bytes, so three places remain; when they cannot be
    // split evenly, the extra one goes to the right.
    EXPECT_EQ(pad_field(s, "", "", "ab\xC3\xA9", Align::Right), "*ab\xC3\xA9**");  // widths count characters
    s.fill = U'\u00B7';
    s.align = Align::Unset;
    EXPECT_EQ(pad_field(s, "", "", "x", Align::Left), "x\xC2\xB7\xC2\xB7\xC2\xB7\xC2\xB7\xC2\xB7");
    s.width = 1;
    // A width smaller than the text adds no padding and cuts nothing off.
    EXPECT_EQ(pad_field(s, "-", "", "100", Align::Right), "-100");
    EXPECT_EQ(repeat_fill(3, U'\U0001F600'), "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
    EXPECT_EQ(repeat_fill(0, U'x'), "");
}

TEST(FormatInt, WidthFromRecord) {
    FormatSpec s;
    s.width = 6;
    EXPECT_EQ(format_int(PyValue::integer(-42), s).value().as_str(), "   -42");
    s.spec = "c";
    // With the type c the result is a character and is aligned left by default, while the number
    // above is aligned right.
    EXPECT_EQ(format_int(PyValue::integer(65), s).value().as_str(), "A     ");
}

// ---- repr and str of values ----

PyValue build(const nlohmann::json& t) {
    // Each node is an array whose first item names the kind and whose later items hold the
    // content. Containers nest further nodes, so the function calls itself.
    const std::string kind = t[0];
    if (kind == "none") return PyValue::none();
    if (kind == "bool") return PyValue::boolean(t[1].get<bool>());
    if (kind == "int") {
        // Integers travel as decimal text, because a JSON number could lose digits beyond 64 bits.
        // As in the runtime, the size then decides between Int and BigInt.
        ExactInt n = *ExactInt::from_decimal(t[1].get<std::string>());
        if (auto i = n.to_i64()) return PyValue::integer(*i);
        return make_bigint(std::move(n));
    }
    // Floats are given by their bits, since JSON has no form for NaN or infinity.
    if (kind == "float") return PyValue::real(from_hex(t[1]));
    if (kind == "complex") return PyValue::complex(from_hex(t[1]), from_hex(t[2]));
    if (kind == "frac")
        return make_fraction(Rational::make(*ExactInt::from_decimal(t[1].get<std::string>()),
                                             *ExactInt::from_decimal(t[2].get<std::string>())));
    if (kind == "str") return make_str(unhex(t[1]));
    std::vector<PyValue> items;
    // Dicts must be handled before the shared loop, because their entries are pairs of nodes and
    // not nodes themselves.
    if (kind == "dict") {
        std::vector<std::pair<PyValue, PyValue>> pairs;
        for (const auto& kv : t[1]) pairs.emplace_back(build(kv[0]), build(kv[1]));
        return make_dict(std::move(pairs));
    }
    for (const auto& x : t[1]) items.push_back(build(x));
    if (kind == "list") return make_list(std::move(items));
    if (kind == "tuple") return make_tuple(std::move(items));
    if (kind == "set") return make_set_from_items(std::move(items));
    ADD_FAILURE() << "unknown kind " << kind;
    // The failure is already recorded; returning None lets the remaining cases run.
    return PyValue::none();
}

TEST(Repr, ValuesMatchCPython) {
    std::ifstream f(data_path("repr_cases.json"));
    ASSERT_TRUE(f.good());
    auto doc = nlohmann::json::parse(f);
    // Guards against a document with few or no cases, which would pass without testing much.
    ASSERT_GT(doc["cases"].size(), 50u);
    for (const auto& c : doc["cases"]) {
        PyValue v = build(c["value"]);
        EXPECT_EQ(repr(v), c["repr"].get<std::string>()) << c["value"].dump().substr(0, 200);
        EXPECT_EQ(value_to_string(v), c["str"].get<std::string>()) << c["value"].dump().substr(0, 200);
    }
}

TEST(Repr, DocumentedForms) {
    EXPECT_EQ(repr(make_tuple({PyValue::integer(1)})), "(1,)");
    EXPECT_EQ(repr(make_tuple({})), "()");
    // An empty set needs its own form because "{}" already stands for the empty dict.
    EXPECT_EQ(repr(make_set_from_items({})), "set()");
    EXPECT_EQ(repr(make_dict({})), "{}");
    EXPECT_EQ(repr(make_function(nullptr)), "<function>");
    EXPECT_EQ(repr(PyValue::complex(0.0, 1.0)), "1j");
    // A real part of plain zero is left out, but a negative zero is kept, so that its sign stays
    // visible.
    EXPECT_EQ(repr(PyValue::complex(-0.0, 1.0)), "(-0+1j)");
    EXPECT_EQ(repr(PyValue::complex(1.0, -2.5)), "(1-2.5j)");
    // 6/3 is reduced to 2/1; the str form then omits a denominator of 1, while repr shows both
    // parts.
    EXPECT_EQ(value_to_string(make_fraction(Rational::from_i64(6, 3))), "2");
    EXPECT_EQ(repr(make_fraction(Rational::from_i64(6, 3))), "Fraction(2, 1)");
    EXPECT_EQ(value_to_string(make_fraction(Rational::from_i64(-3, 4))), "-3/4");
    EXPECT_EQ(repr(PyValue::integer(INT64_MIN)), "-9223372036854775808");
    EXPECT_EQ(value_to_string(make_str("a'b")), "a'b");
    EXPECT_EQ(str_repr("it's"), "\"it's\"");
    // Double quotes are used when the text has a single quote and no double one. With both present
    // the form returns to single quotes and escapes the inner one.
    EXPECT_EQ(str_repr("'\""), "'\\'\"'");
    EXPECT_EQ(str_repr("\x01\t"), "'\\x01\\t'");
}

TEST(Repr, DifferenceNoEscapesAboveAscii) {
    // CPython escapes characters it deems unprintable (U+0085, U+00A0,
    // U+2028, ...); the runtime copies everything above U+007F.
    EXPECT_EQ(str_repr("\xC2\x85\xC2\xA0\xE2\x80\xA8"), "'\xC2\x85\xC2\xA0\xE2\x80\xA8'");
    EXPECT_EQ(str_repr("\xC3\xA9"), "'\xC3\xA9'");
}

TEST(Repr, DifferenceIntOfNBits) {
    // CPython raises beyond 4300 digits; repr and str show the size instead.
    ExactInt p = ExactInt(10).pow(4300);
    EXPECT_EQ(repr(make_bigint(p)), "<int of 14285 bits>");
    // The size is that of the magnitude, so the sign changes neither the bit count nor the text.
    EXPECT_EQ(repr(make_bigint(-p)), "<int of 14285 bits>");
    EXPECT_EQ(value_to_string(make_bigint(p)), "<int of 14285 bits>");
    EXPECT_EQ(repr(make_bigint(p - ExactInt(1))).size(), 4300u);
    // The limit counts digits and not characters: the minus sign makes this text 4301 long, yet it
    // is not replaced by a size.
    EXPECT_EQ(repr(make_bigint(ExactInt(1) - p)).size(), 4301u);
    EXPECT_EQ(repr(make_list({make_bigint(ExactInt(1).shl(20000))})), "[<int of 20001 bits>]");
    // 2^14288 has 4302 digits. bigint_to_text returns an error at the point where repr falls back
    // to the size.
    auto refused = bigint_to_text(ExactInt(1).shl(14288));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, ErrKind::Value);
    EXPECT_EQ(refused.error().msg,
              "Exceeds the limit (4300 digits) for integer string conversion; use sys.set_int_max_str_digits() "
              "to increase the limit");
    // A Fraction's parts are written in full.
    Rational r = Rational::make(p + ExactInt(1), ExactInt(3));
    // 10^4300 + 1 is not divisible by 3, so nothing cancels: 4301 digits and then the two
    // characters "/3".
    EXPECT_EQ(value_to_string(make_fraction(r)).size(), 4301u + 2u);
}

TEST(Repr, DifferenceSetKeepsInsertionOrder) {
    // CPython prints {1, 2, 3} (hash order); the runtime's Set is ordered.
    auto s = make_set(make_list({PyValue::integer(3), PyValue::integer(1), PyValue::integer(2)}));
    EXPECT_EQ(repr(s.value()), "{3, 1, 2}");
}

// ---- containers that contain themselves ----

TEST(SelfContaining, ListPrintsAndCompares) {
    PyValue a = make_list({});
    // The copy pushed here shares its payload with a, so the list now holds itself, which also
    // forms a reference cycle.
    a.list_items().push_back(a);
    EXPECT_EQ(repr(a), "[[...]]");
    EXPECT_EQ(value_to_string(a), "[[...]]");
    PyValue pair = make_list({PyValue::integer(1), a});
    EXPECT_EQ(repr(pair), "[1, [[...]]]");
    // The shared payload settles the comparison at once; without that shortcut it would descend
    // into the same list again and again.
    EXPECT_TRUE(values_equal(a, a));
    auto o = value_order(a, a);
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o.value(), Ordering::Equal);

    // Two distinct self-containing lists: CPython raises RecursionError;
    // equality answers false and ordering reports the depth limit.
    PyValue b = make_list({});
    b.list_items().push_back(b);
    EXPECT_FALSE(values_equal(a, b));
    auto ob = value_order(a, b);
    ASSERT_FALSE(ob.ok());
    EXPECT_EQ(ob.error().kind, ErrKind::Unsupported);
    EXPECT_EQ(ob.error().msg, "maximum recursion depth exceeded in comparison");
    a.list_items().clear();  // break the cycles so the test does not leak
    b.list_items().clear();
}

TEST(SelfContaining, DictSetAndTuple) {
    PyValue d = make_dict({});
    d.dict_items().emplace_back(make_str("me"), d);
    EXPECT_EQ(repr(d), "{'me': {...}}");
    EXPECT_TRUE(values_equal(d, d));
    PyValue l = make_list({});
    PyValue t = make_tuple({l});
    l.list_items().push_back(t);
    // The marker takes the brackets of the container that repeats: starting from the tuple it is
    // "(...)", starting from the list it is "[...]".
    EXPECT_EQ(repr(t), "([(...)],)");
    EXPECT_EQ(repr(l), "[([...],)]");
    PyValue s = make_set_from_items({});
    // The item goes straight into the storage of the set, because a set that contains itself
    // cannot be built from a finished list of items.
    s.set_items().push_back(s);
    EXPECT_EQ(repr(s), "{set(...)}");
    EXPECT_TRUE(values_equal(s, s));
    d.dict_items().clear();
    // Emptying the list is enough to break the cycle through the tuple, since each holds the
    // other.
    l.list_items().clear();
    s.set_items().clear();
}

TEST(SelfContaining, DeepNestingIsBounded) {
    PyValue v = make_list({});
    for (int i = 0; i < 5000; ++i) v = make_list({v});
    std::string r = repr(v);
    EXPECT_EQ(r.substr(0, 3), "[[[");
    // No list repeats here, so the marker also appears where printing stops at its depth limit.
    EXPECT_NE(r.find("[...]"), std::string::npos);
    PyValue w = make_list({});
    // w is built separately and shares no payload with v, so a comparison cannot take the identity
    // shortcut and must reach the depth limit. Equality then answers false, although the two have
    // the same shape, and ordering returns an error.
    for (int i = 0; i < 5000; ++i) w = make_list({w});
    EXPECT_FALSE(values_equal(v, w));
    EXPECT_FALSE(value_order(v, w).ok());
    // Unwind iteratively: releasing a 5000-deep chain recursively is fine, but
    // keep the destruction order explicit.
    while (v.is(Tag::List) && !v.list_items().empty()) {
        // inner holds its own reference to the next level, which must outlive the outer list when
        // v is reassigned. The loop ends at the innermost, empty list.
        PyValue inner = v.list_items()[0];
        v = inner;
    }
    while (w.is(Tag::List) && !w.list_items().empty()) {
        PyValue inner = w.list_items()[0];
        w = inner;
    }
}

}  // namespace
}  // namespace qv
