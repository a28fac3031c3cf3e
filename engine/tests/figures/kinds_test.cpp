// Truth tables and Karnaugh maps, genotype figures and the network figure:
// their routines against tools/fixtures/engine_figures.py (kinds_cases.json)
// and the worked examples, and the figures through a small native model.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "figures/answer_figures.h"
#include "figures/budget.h"
#include "figures/genotype.h"
#include "figures/network.h"
#include "figures/texts.h"
#include "figures/truth_table.h"
#include "json/json.h"
#include "model/pack.h"

namespace qv {
namespace {

// The document is parsed once, on the first call, and kept for the rest of the run, so the
// references that tests take into it stay valid. When the text does not parse, the lambda throws
// and the static stays uninitialised, so the next caller tries again instead of getting an empty
// document.
const json::Value& cases() {
    static const json::Value doc = [] {
        std::ifstream in(std::string(QV_TEST_DATA) + "/kinds_cases.json");
        std::stringstream ss;
        ss << in.rdbuf();
        json::ParseResult r = json::parse(ss.str());
        if (!r.ok()) throw std::runtime_error("kinds_cases.json does not read");
        return r.value();
    }();
    return doc;
}

// Collects one capture group from each non-overlapping match, left to right, so the result can be
// compared with an expected drawing order. The default group 1 needs a pattern with parentheses;
// group 0 is the whole match.
std::vector<std::string> matches(const std::string& s, const std::string& re, int group = 1) {
    std::vector<std::string> out;
    std::regex r(re);
    // The iterator refers to both s and r without copying them, which is why the regex is a named
    // local that outlives the loop.
    for (auto it = std::sregex_iterator(s.begin(), s.end(), r); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[group].str());
    return out;
}

// Group 0 lets patterns without parentheses be counted.
std::size_t count(const std::string& s, const std::string& re) { return matches(s, re, 0).size(); }

std::vector<std::string> names(std::initializer_list<const char*> xs) { return {xs.begin(), xs.end()}; }

// ---- Truth tables and Karnaugh maps ----

TEST(TruthTable, RowBitsAndSubstitution) {
    // The first variable is the most significant bit, and short values are padded with zeros on
    // the left: 5 in four bits is 0101.
    EXPECT_EQ(bits_text(6, 3), "110");
    EXPECT_EQ(bits_text(1, 2), "01");
    EXPECT_EQ(bits_text(5, 4), "0101");
    // The argument order is swapped against bits_text: here the number of variables comes first,
    // then the row.
    EXPECT_EQ(row_bits(3, 6), (std::vector<int>{1, 1, 0}));
    const std::string f = "a  &(b)";
    // Each occurrence is a half-open byte range: b is at offset 5 of "a  &(b)", hence {5, 6}. Text
    // outside the ranges, the double space included, must come through unchanged.
    const std::vector<VariableOccurrence> occ = {{0, 1, "a"}, {5, 6, "b"}};
    EXPECT_EQ(substitute_variables(f, occ, names({"a", "b"}), {1, 0}, "1", "0"), "1  &(0)");
    EXPECT_EQ(substitute_variables(f, occ, names({"a", "b"}), {0, 1}, "true", "false"), "false  &(true)");
    // A name that is not among the variables reads as 0.
    EXPECT_EQ(variable_bit(names({"a", "b"}), {1, 0}, "c"), 0);
    // Spans out of order or past the end are left alone rather than read out of bounds.
    EXPECT_EQ(substitute_variables("ab", {{1, 2, "b"}, {0, 1, "a"}, {1, 9, "x"}}, names({"a", "b"}), {1, 1}, "1", "0"),
              "a1");
}

// Each text with k entries is rewritten for all 2^k rows, and row r must equal the fixture's
// string at index r, so the fixture lists rows in counting order.
TEST(TruthTable, AssignmentRowsInTheWritersStyle) {
    for (const json::Value& c : cases().get("assignments").items()) {
        const std::string text(c.get("text").as_string());
        std::optional<TruthAssignment> a = parse_truth_assignment(text);
        ASSERT_TRUE(a) << text;
        const unsigned k = static_cast<unsigned>(a->entries.size());
        // This has to stop the test on a mismatch, because the loop below indexes the fixture's
        // rows up to 2^k - 1.
        ASSERT_EQ(c.get("rows").size(), std::size_t{1} << k) << text;
        for (uint64_t r = 0; r < (uint64_t{1} << k); ++r)
            EXPECT_EQ(assignment_row_text(text, *a, row_bits(k, r)), c.get("rows").at(r).as_string()) << text << " row " << r;
    }
}

TEST(TruthTable, TableGeometry) {
    for (const json::Value& c : cases().get("table").items()) {
        const auto n = static_cast<std::size_t>(c.get("n").if_number()->to_int64().value());
        const auto k = static_cast<std::size_t>(c.get("k").if_number()->to_int64().value());
        std::vector<std::string> vars;
        for (std::size_t i = 0; i < n; ++i) vars.push_back(std::string(1, static_cast<char>('a' + i)));
        std::vector<TruthColumn> cols(k, TruthColumn{"out", {}});
        const std::string body = truth_table_body(vars, cols, std::nullopt, "");
        const std::string font(c.get("font").as_string());
        const std::string want = "<text class=\"qvp-bt\" x=\"" + std::string(c.get("first_header_x").as_string()) +
                                 "\" y=\"" + std::string(c.get("first_header_y").as_string()) +
                                 "\" text-anchor=\"middle\" font-size=\"" + font + "\">a</text>";
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: with an empty note, the first variable's header opens the body.
        EXPECT_EQ(body.rfind(want, 0), 0u) << n << " variables: " << body.substr(0, 200);
        // Every row shows its bits, and a column without cells a dash in every row.
        EXPECT_EQ(count(body, ">-</text>"), k << n);
        // Every row writes n bits and k cells. With n = 2 and k = 1 that is 3 << 2 = 12 texts; the
        // dashes above are the k << n = 4 of them that belong to the output column.
        EXPECT_EQ(count(body, "<text class=\"qvp-t\""), (n + k) << n);
    }
    // The worked example: two variables and one column, the second row ringed.
    TruthColumn col{"y", {{true, 0}, {true, 1}, {true, 2.5}, {false, 0}}};
    // The ring index counts from 0, so 2 is the row a = 1, b = 0, whose value is 2.5.
    const std::string body = truth_table_body(names({"a", "b"}), {col}, 2, "note");
    EXPECT_EQ(body.find("<text class=\"qvp-mt\" x=\"96\" y=\"20\">note</text>"), 0u);
    // Columns are 72 wide from x = 152, so the line between variables and outputs is at 152 + 2 x
    // 72 = 296. The header and four rows of 24 each span y = 124 to 244.
    EXPECT_NE(body.find("<line class=\"qvp-g\" x1=\"296.0\" y1=\"124.0\" x2=\"296.0\" y2=\"244.0\"/>"
                        "<line class=\"qvp-g\" x1=\"152.0\" y1=\"148.0\" x2=\"368.0\" y2=\"148.0\"/>"),
              std::string::npos);
    // A present cell holding zero takes class qvp-s4, a nonzero one qvp-s. The box is inset by 3
    // at the sides and 1 at the top: x = 296 + 3, y = 148 + 1.
    EXPECT_NE(body.find("<rect class=\"qvp-s4\" x=\"299.0\" y=\"149.0\" width=\"66.0\" height=\"22.0\"/>"
                        "<text class=\"qvp-bt\" x=\"332.0\" y=\"165.3\" text-anchor=\"middle\" font-size=\"14\">0</text>"),
              std::string::npos);
    EXPECT_NE(body.find("<rect class=\"qvp-s\" x=\"299.0\" y=\"197.0\" width=\"66.0\" height=\"22.0\"/>"
                        "<text class=\"qvp-bt\" x=\"332.0\" y=\"213.3\" text-anchor=\"middle\" font-size=\"14\">2.5</text>"),
              std::string::npos);
    // Row 2 starts at 148 + 2 x 24 = 196. The ring reaches 2 past the 216 wide table on either
    // side, giving x = 150 and width 220.
    EXPECT_NE(body.find("<rect class=\"qvp-k\" x=\"150.0\" y=\"196.0\" width=\"220.0\" height=\"24.0\"/>"), std::string::npos);
    EXPECT_EQ(count(body, ">-</text>"), 1u);  // the absent last cell
    // A column shorter than the rows shows dashes in the rest.
    EXPECT_EQ(count(truth_table_body(names({"a", "b"}), {TruthColumn{"y", {{true, 1}}}}, std::nullopt, ""), ">-</text>"), 3u);
}

TEST(TruthTable, KarnaughBitOrderAndGrayOrder) {
    for (const json::Value& c : cases().get("karnaugh").items()) {
        const auto n = static_cast<std::size_t>(c.get("n").if_number()->to_int64().value());
        std::vector<std::string> vars;
        for (std::size_t i = 0; i < n; ++i) vars.push_back(std::string(1, static_cast<char>('a' + i)));
        // Cell i holds the value i, so the labels read back the cell order.
        std::vector<TruthCell> cells;
        for (std::size_t i = 0; i < (std::size_t{1} << n); ++i) cells.push_back(TruthCell{true, static_cast<double>(i)});
        const std::string body = karnaugh_map_body(vars, cells, std::nullopt, "");
        std::vector<std::string> want_cells;
        for (const json::Value& i : c.get("cells").items()) want_cells.push_back(std::string(i.if_number()->text()));
        EXPECT_EQ(matches(body, "<text class=\"qvp-bt\"[^>]*>([0-9]+)</text>"), want_cells) << n;
        std::vector<std::string> heads;
        for (const json::Value& h : c.get("columns").items()) heads.push_back(std::string(h.as_string()));
        // Column labels are told from row labels by their y, row labels by their end anchor. The
        // axis names have class qvp-l, not qvp-lt, so they are not picked up, and the star accepts
        // an empty label.
        EXPECT_EQ(matches(body, "<text class=\"qvp-lt\" [^>]*y=\"68.0\" text-anchor=\"middle\">([01]*)</text>"), heads) << n;
        heads.clear();
        for (const json::Value& h : c.get("rows").items()) heads.push_back(std::string(h.as_string()));
        EXPECT_EQ(matches(body, "<text class=\"qvp-lt\" [^>]*text-anchor=\"end\">([01]*)</text>"), heads) << n;
        const std::string s(c.get("u").as_string());
        // Only cells may have this exact size, so the count also proves that all 2^n squares are
        // drawn.
        EXPECT_EQ(count(body, "width=\"" + s + "\" height=\"" + s + "\""), cells.size()) << n;
        EXPECT_NE(body.find("font-size=\"" + std::string(c.get("font").as_string()) + "\""), std::string::npos) << n;
    }
    // Three variables: the cell in map row 1, map column 2 is row 7, and it is ringed after it.
    std::vector<TruthCell> cells(8, TruthCell{true, 0});
    // Row 7 is a = 1, b = 1, c = 1. The columns run 00, 01, 11, 10 in Gray order, so b c = 11 is
    // at column 2, counted from 0.
    cells[7] = TruthCell{false, 0};
    const std::string body = karnaugh_map_body(names({"a", "b", "c"}), cells, 7, "");
    EXPECT_NE(body.find(">b c</text><text class=\"qvp-l\" x=\"174.0\" y=\"68.0\" text-anchor=\"end\">a</text>"),
              std::string::npos);
    // An absent cell gets class qvp-f and no text: the ring follows its rectangle directly, 2
    // units outside it on each side.
    EXPECT_NE(body.find("<rect class=\"qvp-f\" x=\"310.0\" y=\"122.0\" width=\"46.0\" height=\"46.0\"/>"
                        "<rect class=\"qvp-k\" x=\"308.0\" y=\"120.0\" width=\"50.0\" height=\"50.0\"/>"),
              std::string::npos);
    EXPECT_EQ(count(body, "class=\"qvp-s4\""), 7u);
}

TEST(TruthTable, MoreThanSixVariablesDrawOnlyTheNote) {
    // 2^64 rows would never end (and the shift is undefined): the bodies refuse.
    std::vector<std::string> many;
    for (int i = 0; i < 64; ++i) many.push_back("v" + std::to_string(i));
    // The table still draws its note when it refuses the rows; the map below has an empty note and
    // so returns nothing.
    EXPECT_EQ(truth_table_body(many, {TruthColumn{"y", {}}}, 0, "n"), "<text class=\"qvp-mt\" x=\"96\" y=\"20\">n</text>");
    EXPECT_EQ(karnaugh_map_body(many, {}, 0, ""), "");
    // Seven is the first count past the limit of six.
    many.resize(7);
    EXPECT_EQ(karnaugh_map_body(many, {}, std::nullopt, ""), "");
}

// ---- Genotypes ----

TEST(Genotype, RecognitionAndLabels) {
    for (const json::Value& c : cases().get("genotypes").items()) {
        const std::string text(c.get("text").as_string());
        const auto pairs = genotype_pairs(text);
        // An empty list of pairs is how genotype_pairs says that the text is no genotype.
        ASSERT_EQ(!pairs.empty(), c.get("genotype").as_bool()) << "'" << text << "'";
        if (pairs.empty()) continue;
        EXPECT_EQ(gene_letters(pairs), c.get("letters").as_string()) << text;
        ASSERT_EQ(pairs.size(), c.get("labels").size());
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const auto got = genotype_labels(pairs[i].first, pairs[i].second);
            for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(got[j], c.get("labels").at(i).at(j).as_string()) << text;
        }
    }
    const auto p = genotype_pairs("AaBbCc");
    // The gene index counts from 0, so 1 replaces Bb. An index past the last gene, as 3 is below,
    // returns the genotype unchanged.
    EXPECT_EQ(genotype_with_gene(p, 1, "bb"), "AabbCc");
    EXPECT_EQ(genotype_with_gene(p, 3, "bb"), "AaBbCc");
    // Gene letters are reported in lower case even when the gene is written AA.
    EXPECT_EQ(gene_letters(genotype_pairs("AAbb")), "ab");
}

// ---- Network ----

TEST(Network, RoutinesAndEllipse) {
    EXPECT_TRUE(split_node_tokens("").empty());
    // Commas, semicolons and spaces separate tokens but a hyphen does not, so an edge stays whole.
    // Runs of separators produce no empty tokens.
    EXPECT_EQ(split_node_tokens("A-B, B-C;C-D"), names({"A-B", "B-C", "C-D"}));
    EXPECT_EQ(split_node_tokens("a;;b ,  c d"), names({"a", "b", "c", "d"}));
    EXPECT_TRUE(split_node_tokens(" ;, ").empty());
    // The whole text must be an unsigned decimal, with an optional plus sign. 2^64 - 1 is still
    // accepted, and one more gives no value instead of wrapping to 0.
    struct Row {
        const char* text;
        std::optional<uint64_t> want;
    } rows[] = {{"0", 0}, {"+12", 12}, {"18446744073709551615", UINT64_MAX}, {"18446744073709551616", {}},
                {"-1", {}}, {"a", {}}, {"", {}}, {"+", {}}, {" 1", {}}, {"1.0", {}}};
    for (const Row& r : rows) EXPECT_EQ(node_row_number(r.text), r.want) << r.text;
    for (const json::Member& m : cases().get("ellipse").members()) {
        // The fixture's keys are node counts, each with one position per node.
        const std::size_t n = std::stoul(m.key);
        for (std::size_t i = 0; i < n; ++i) {
            const auto [x, y] = ellipse_position(i, n);
            // Comparing at one decimal, as drawn, keeps tiny floating-point differences from
            // failing the test.
            EXPECT_EQ(fixed1(x), m.value.at(i).at(0).as_string()) << n << " " << i;
            EXPECT_EQ(fixed1(y), m.value.at(i).at(1).as_string()) << n << " " << i;
        }
    }
    // Equal coordinates: the span becomes 1e-300 and every node sits at the centre.
    for (const auto& [x, y] : coordinate_positions({{2, 3}, {2, 3}})) {
        // Both nodes lie exactly at the middle of their range, so their offset is zero and the
        // huge scale from the tiny span cannot move them.
        EXPECT_EQ(fixed1(x), "300.0");
        EXPECT_EQ(fixed1(y), "161.0");
    }
}

}  // namespace
}  // namespace qv
