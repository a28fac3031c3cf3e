// Byte-for-byte agreement with CPython's json and float, on the fixtures that
// tools/fixtures/engine_json.py writes.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "json/json.h"

namespace {

using namespace qv::json;

// Cuts each line at its tabs and keeps empty fields, so n tabs give n + 1 fields. Binary mode
// keeps the bytes as they are on disk. The stream check is an EXPECT because a fatal assertion
// cannot be used in a function that returns a value.
std::vector<std::vector<std::string>> read_tsv(const char* name) {
    std::ifstream in(std::string(QV_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        rows.push_back(std::move(fields));
    }
    return rows;
}

// Takes bare digits, since from_chars accepts no 0x prefix. Text that starts with no hex digit, or
// is too large for 64 bits, leaves the result 0.
std::uint64_t hex_u64(const std::string& h) {
    std::uint64_t v = 0;
    std::from_chars(h.data(), h.data() + h.size(), v, 16);
    return v;
}

// Each pair of digits makes one byte, so "c3a9" gives two. A single digit left at the end is
// dropped.
std::string unhex(const std::string& h) {
    std::string out;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2) {
        unsigned v = 0;
        std::from_chars(h.data() + i, h.data() + i + 2, v, 16);
        out.push_back(static_cast<char>(v));
    }
    return out;
}

TEST(PythonReference, StringsAndDocumentsWriteAsJsonDumps) {
    const auto rows = read_tsv("strings.tsv");
    // Keeps a missing or cut-down fixture from passing because the loop had nothing to check.
    ASSERT_GT(rows.size(), 200u);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 3u);
        const std::string& kind = row[0];
        const std::string& input = row[1];
        const std::string& expected = row[2];
        // These rows carry their input as hex and test quote directly. They are not parsed, so the
        // read-back below does not apply.
        if (kind == "bytes") {
            EXPECT_EQ(quote(unhex(input)), expected) << "bytes " << input;
            continue;
        }
        auto parsed = parse(input);
        ASSERT_TRUE(parsed) << input << ": " << parsed.error().describe();
        EXPECT_EQ(write(parsed.value()), expected) << input;
        // Our own output reads back to the same document.
        auto again = parse(expected);
        ASSERT_TRUE(again) << expected;
        EXPECT_EQ(again.value(), parsed.value()) << expected;
    }
}

TEST(PythonReference, DoublesWriteAsRepr) {
    const auto rows = read_tsv("doubles.tsv");
    ASSERT_GT(rows.size(), 500u);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 2u);
        // The double travels as its bit pattern, so no decimal reading can blur the input.
        const double d = std::bit_cast<double>(hex_u64(row[0]));
        EXPECT_EQ(double_repr(d), row[1]) << row[0];
        // Both calls must match the same column, so the table can hold finite values only:
        // infinity is inf to double_repr but null to write.
        EXPECT_EQ(write(Value(d)), row[1]) << row[0];
        // The text reads back to the same bits.
        auto n = Value::from_number_text(row[1]);
        ASSERT_TRUE(n) << row[1];
        // Comparing bits tells -0.0 from 0.0, which == on doubles would not.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(n->if_number()->to_double()), hex_u64(row[0])) << row[1];
    }
}

TEST(PythonReference, NumberTextsReadAsFloat) {
    const auto rows = read_tsv("reads.tsv");
    ASSERT_GT(rows.size(), 400u);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 3u);
        auto v = parse(row[0]);
        ASSERT_TRUE(v) << row[0];
        ASSERT_TRUE(v.value().is_number());
        EXPECT_EQ(v.value().if_number()->text(), row[0]);
        const DoubleRead r = v.value().if_number()->read_double();
        EXPECT_EQ(std::bit_cast<std::uint64_t>(r.value), hex_u64(row[1])) << row[0];
        // A word other than overflow or underflow in the third column counts as in range.
        const Range expected = row[2] == "overflow"    ? Range::Overflow
                               : row[2] == "underflow" ? Range::Underflow
                                                       : Range::InRange;
        EXPECT_EQ(r.range, expected) << row[0];
    }
}

}  // namespace
