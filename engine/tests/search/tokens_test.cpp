// Question tokens, content words and word normalisation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "search/tokens.h"

namespace qv {
namespace {

// "W:word|N:3.5|L:[1, 2]|S:?" with the kind letter and the token's text.
std::string shape(const std::vector<QuestionToken>& tokens) {
    std::string out;
    for (const QuestionToken& t : tokens) {
        if (!out.empty()) out += "|";
        out += "WNLS"[static_cast<int>(t.kind)];
        out += ":";
        out += t.text;
    }
    return out;
}

std::string spaces(const std::vector<QuestionToken>& tokens) {
    std::string out;
    for (const QuestionToken& t : tokens) out += t.space_before ? '1' : '0';
    return out;
}

struct TokenCase {
    const char* text;
    const char* shape;
};

TEST(Tokenize, Shapes) {
    const TokenCase cases[] = {
        {"Is the mean of [2, 4, 6] \u2265 3.5?", "W:Is|W:the|W:mean|W:of|L:[2, 4, 6]|S:>|S:=|N:3.5|S:?"},
        {"x \u2264 \u22125", "W:x|S:<|S:=|N:-5"},
        {"(1,2,3)", "L:(1, 2, 3)"},
        {"(1,2.50,-3)", "L:(1, 2.50, -3)"},
        {"(1, 2, 3)", "S:(|N:1|S:,|N:2|S:,|N:3|S:)"},
        {"(3)", "S:(|N:3|S:)"},
        {"(a,b)", "S:(|W:a|S:,|W:b|S:)"},
        {"(1,,2)", "S:(|N:1|S:,|S:,|N:2|S:)"},
        {"(1,2", "S:(|N:1|S:,|N:2"},
        {"(1,(2,3))", "S:(|N:1|S:,|L:(2, 3)|S:)"},
        {"(1e5,.5,5.)", "L:(1e5, .5, 5.)"},
        {"(1e,2)", "S:(|N:1|W:e|S:,|N:2|S:)"},
        {"[1, 2; 3, 4] and [5", "L:[1, 2; 3, 4]|W:and|S:[|N:5"},
        {"[[1,2],[3]] x", "L:[[1,2],[3]]|W:x"},
        {"1e5", "N:1e5"},
        {"1e", "N:1|W:e"},
        {"5e3kg", "N:5|W:e3kg"},
        {"1e+5x", "N:1|W:e|S:+|N:5|W:x"},
        {"2.5e-3 m", "N:2.5e-3|W:m"},
        {"3.", "N:3|S:."},
        {".5", "N:.5"},
        {"1.2.3", "N:1.2|N:.3"},
        {"n=-30", "W:n|S:=|N:-30"},
        {"5-3", "N:5|S:-|N:3"},
        {"a+5", "W:a|S:+|N:5"},
        {"+5 and -.5", "N:+5|W:and|N:-.5"},
        {"- 5", "S:-|N:5"},
        {"t-test what's x_1", "W:t-test|W:what's|W:x_1"},
        {"x-2", "W:x|S:-|N:2"},
        {"students'", "W:students|S:'"},
        {"-x", "S:-|W:x"},
        {"_a1", "W:_a1"},
        {"PM2.5 and pm10", "W:PM2.5|W:and|W:pm10"},
        {"group2. 5 more", "W:group2|S:.|N:5|W:more"},
        {"x\u00b2 + \u00b5", "W:x\u00b2|S:+|W:\u00b5"},
        {"\u00b2", "S:\u00b2"},
        {"30 \u00b0C", "N:30|S:\u00b0|W:C"},
        {"25 %", "N:25|S:%"},
        {"don\u2019t", "W:don't"},
        {"\u201cq\u201d", "S:\"|W:q|S:\""},
        {"a\u00b7b\u00d7c\u22c5d", "W:a|S:*|W:b|S:*|W:c|S:*|W:d"},
        {"a\u2013b", "W:a-b"},
        {"a\u2015b", "W:a|S:\u2015|W:b"},
        {"m^2", "W:m|S:^|N:2"},
        {"\u0663", "S:\u0663"},  // an Arabic-Indic digit is no ASCII digit and no letter
        // Digits in groups of three: an amount before a word or closing a clause,
        // a list when more groups follow or the text goes on with a number.
        {"1,500 voters", "N:1,500|W:voters"},
        {"SD 1,100.", "W:SD|N:1,100|S:."},
        {"P(X > 1,500)", "W:P|S:(|W:X|S:>|N:1,500|S:)"},
        {"mean of 120,135,148.", "W:mean|W:of|N:120|S:,|N:135|S:,|N:148|S:."},
        {"100,200, 300", "N:100|S:,|N:200|S:,|N:300"},
        {"3,5,7?", "N:3|S:,|N:5|S:,|N:7|S:?"},
        // In a list spaced after its commas, a group glued by a comma is one value.
        {"289, 1,250, 275", "N:289|S:,|N:1,250|S:,|N:275"},
        {"289,1,250, 275", "N:289|S:,|N:1|S:,|N:250|S:,|N:275"},
        // The first of such a list groups like the value after it.
        {"1,240, 1,315, 1,190", "N:1,240|S:,|N:1,315|S:,|N:1,190"},
        {"1,200, 300, 450", "N:1|S:,|N:200|S:,|N:300|S:,|N:450"},
        // A comma then a word ends the amount's clause; "and" may go on with a list.
        {"mean $12,450, sd $1,820, n 20", "W:mean|S:$|N:12,450|S:,|W:sd|S:$|N:1,820|S:,|W:n|N:20"},
        {"mean 12,450, sd 1,820.", "W:mean|N:12,450|S:,|W:sd|N:1,820|S:."},
        {"100,200, and 300", "N:100|S:,|N:200|S:,|W:and|N:300"},
        {"120,135,148, sd", "N:120|S:,|N:135|S:,|N:148|S:,|W:sd"},
        // Joined to its unit by a hyphen, it is one amount still.
        {"a 1,500-hour mission", "W:a|N:1,500|S:-|W:hour|W:mission"},
        {"10,000-km tyres", "N:10,000|S:-|W:km|W:tyres"},
        // One group before a bracketed word, its unit, is one amount; other brackets leave a list.
        {"SD 6,500 (pounds)", "W:SD|N:6,500|S:(|W:pounds|S:)"},
        {"100,200 (n = 2)", "N:100|S:,|N:200|S:(|W:n|S:=|N:2|S:)"},
        {"12,345,678 (cm)", "N:12|S:,|N:345|S:,|N:678|S:(|W:cm|S:)"},
        // A power of ten written with its exponent is part of the number;
        // without an exponent mark "x 10" stays a product.
        {"rate 2 \u00d7 10\u207b\u2075 per hour", "W:rate|N:2e-5|W:per|W:hour"},
        {"3.1*10^-4", "N:3.1e-4"},
        {"1.5 x 10^6 cells", "N:1.5e6|W:cells"},
        {"10^-3 per hour", "N:1e-3|W:per|W:hour"},
        {"2 x 10 = 20", "N:2|W:x|N:10|S:=|N:20"},
        {"4 x 10^2x", "N:4|W:x|N:10|S:^|N:2|W:x"},
    };
    for (const TokenCase& c : cases) EXPECT_EQ(shape(tokenize_question(c.text)), c.shape) << c.text;
}

TEST(Tokenize, SpaceBefore) {
    EXPECT_EQ(spaces(tokenize_question("Is the mean of [2, 4, 6] \u2265 3.5?")), "111111010");
    EXPECT_EQ(spaces(tokenize_question("x \u2264 \u22125")), "1101");
    EXPECT_EQ(spaces(tokenize_question("n=-30")), "100");
    EXPECT_EQ(spaces(tokenize_question("\u00a0a")), "1");  // a no-break space is a space
}

TEST(Tokenize, LowerAndValues) {
    auto t = tokenize_question("Is MEAN 2.5E-3 1e999 [A, b] (1,2) \u03a3\u0391\u03a3 \u03a3 \u0130x");
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[0].lower, "is");
    EXPECT_EQ(t[1].lower, "mean");
    EXPECT_EQ(t[2].lower, "2.5e-3");
    EXPECT_DOUBLE_EQ(t[2].value, 0.0025);
    EXPECT_TRUE(std::isinf(t[3].value) && t[3].value > 0);
    EXPECT_EQ(t[4].lower, "[a, b]");  // a bracketed group is lower-cased
    EXPECT_EQ(t[5].lower, "(1, 2)");  // a parenthesised list keeps its text
    EXPECT_EQ(t[6].lower, "\u03c3\u03b1\u03c2");  // final sigma at the end of the word
    EXPECT_EQ(t[7].lower, "\u03c3");
    EXPECT_EQ(t[8].lower, "i\u0307x");  // full mapping: one character becomes two
    for (std::size_t i : {0u, 1u, 4u, 5u, 6u}) EXPECT_TRUE(std::isnan(t[i].value)) << i;
    EXPECT_DOUBLE_EQ(tokenize_question("1e5")[0].value, 100000.0);
    EXPECT_DOUBLE_EQ(tokenize_question(".5")[0].value, 0.5);
    EXPECT_DOUBLE_EQ(tokenize_question("n=-30")[2].value, -30.0);
    EXPECT_DOUBLE_EQ(tokenize_question("2 \u00d7 10\u207b\u2075")[0].value, 2e-5);
    EXPECT_DOUBLE_EQ(tokenize_question("-1.2*10^3")[0].value, -1200.0);
}

TEST(Tokenize, EmptyAndLimits) {
    EXPECT_TRUE(tokenize_question("").empty());
    EXPECT_TRUE(tokenize_question(" \t\n\u3000\u2029").empty());

    // Characters after the 2000th are not read.
    std::string long_word(1999, 'x');
    auto t = tokenize_question(long_word + "yz");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text.size(), 2000u);
    EXPECT_EQ(t[0].text.back(), 'y');
    // A two-character replacement may carry the text past 2000 characters.
    t = tokenize_question(std::string(1999, ' ') + "\u2264");
    EXPECT_EQ(shape(t), "S:<|S:=");

    std::string many;
    for (int i = 0; i < 500; ++i) many += "a ";
    t = tokenize_question(many);
    EXPECT_EQ(t.size(), kMaxQuestionTokens);

    // An unclosed bracket scanned from many places stays cheap and clean.
    t = tokenize_question(std::string(2000, '['));
    EXPECT_EQ(t.size(), kMaxQuestionTokens);
}

TEST(Tokenize, OddBytes) {
    // Malformed UTF-8 is read byte by byte and never past the end.
    const std::string bad = std::string("ab\xff\xfe") + "\xe2\x82" + " 5\xc3";
    auto t = tokenize_question(bad);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front().kind, QuestionTokenKind::Word);
    // Characters beyond the Unicode range, surrogates and controls are symbols.
    t = tokenize_question("\x01\x7f");
    EXPECT_EQ(t.size(), 2u);
}

TEST(ContentWords, Table) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"Two-sample t-tests of the means", {"two-sample", "two", "sample", "t-test", "t", "test", "mean"}},
        {"What's the mean?", {"mean"}},
        {"Is the mean of [2, 4, 6] \u2265 3.5?", {"mean"}},
        {"p-value", {"p-value", "p"}},
        {"all-in-one", {"all-in-one", "one"}},
        {"The values", {}},
        {"\u03a3", {"sigma"}},
        {"\u03c3", {"sigma"}},
        {"\u03bc \u00b5", {"mu", "mu"}},
        {"\u0394 \u03b4", {"delta", "delta"}},
        {"mean mean", {"mean", "mean"}},
        {"", {}},
        {"   ", {}},
        {"3.5 kg", {"kg"}},
        {"Bartlett's test for equal variances", {"bartlett", "test", "equal", "variance"}},
    };
    for (const Case& c : cases) EXPECT_EQ(content_words(c.text), c.words) << c.text;
}

TEST(NormalizeWord, Table) {
    const std::pair<const char*, const char*> cases[] = {
        {"times", "times"}, {"ties", "tie"}, {"series", "sery"}, {"gas", "gas"}, {"means", "mean"},
        {"lies", "lie"}, {"class", "class"}, {"status", "status"}, {"analysis", "analysis"}, {"bus", "bus"},
        {"frequencies", "frequency"}, {"flies", "fly"}, {"ies", "ies"}, {"dies", "die"}, {"s", "s"},
        {"", ""}, {"\u03c3", "sigma"}, {"\u03bc", "mu"}, {"\u00b5", "mu"}, {"\u03bb", "lambda"},
        {"\u03b1", "alpha"}, {"\u03b2", "beta"}, {"\u03c1", "rho"}, {"\u03b8", "theta"}, {"\u03c9", "omega"},
        {"\u03b4", "delta"}, {"\u0394", "delta"}, {"\u03c0", "pi"}, {"\u03c3\u03c3", "\u03c3\u03c3"},
        {"Means", "Mean"},  // no case change of its own
        {"\u00e9t\u00e9s", "\u00e9t\u00e9"},  // characters, not bytes, are counted
        {"\u03c4", "tau"}, {"\u03c7", "chi"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(normalize_word(in), out) << in;
}

TEST(StopWords, ListAndLookup) {
    EXPECT_EQ(stop_words.size(), 110u);
    EXPECT_EQ(stop_words.front(), "a");
    EXPECT_EQ(stop_words.back(), "answer");
    for (std::string_view w : stop_words) EXPECT_TRUE(is_stop_word(w)) << w;
    EXPECT_TRUE(is_stop_word("what's"));
    EXPECT_FALSE(is_stop_word("values"));
    EXPECT_FALSE(is_stop_word("The"));
    EXPECT_FALSE(is_stop_word(""));
}

TEST(TakeChars, Table) {
    EXPECT_EQ(take_chars("h\u00e9llo", 2), "h\u00e9");
    EXPECT_EQ(take_chars("ab", 5), "ab");
    EXPECT_EQ(take_chars("ab", 0), "");
    EXPECT_EQ(take_chars("\u2026\u2026\u2026", 2), "\u2026\u2026");
}

// A letter with the subscript zero is the symbol of a hypothesised value;
// a digit zero after a Latin letter, or after two letters, stays as written.
TEST(NormalizeWord, SubscriptZero) {
    const std::pair<const char*, const char*> cases[] = {
        {"\u03bc\u2080", "mu0"}, {"\u03bc0", "mu0"}, {"\u03c3\u2080", "sigma0"}, {"\u03c30", "sigma0"},
        {"p\u2080", "p0"}, {"p0", "p0"}, {"x0", "x0"}, {"h\u2080", "h0"},
        {"\u03c3\u03c30", "\u03c3\u03c30"}, {"\u2080", "\u2080"}, {"0", "0"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(normalize_word(in), out) << in;
}

// "atleast", "atmost": a bound's two words run together are read apart, as
// written; other words beginning so stay whole.
TEST(TokenizeQuestion, RunTogetherBoundsAreTwoWords) {
    auto lowers = [](std::string_view text) {
        std::string out;
        for (const QuestionToken& t : tokenize_question(text)) out += t.lower + "|";
        return out;
    };
    EXPECT_EQ(lowers("atleast 3"), "at|least|3|");
    EXPECT_EQ(lowers("AtMost 2"), "at|most|2|");
    EXPECT_EQ(lowers("atlas atom"), "atlas|atom|");
    EXPECT_EQ(normalize_word("lamda"), "lambda");
    EXPECT_EQ(normalize_word("lambda"), "lambda");
    EXPECT_EQ(normalize_word("prop"), "proportion");
    EXPECT_EQ(normalize_word("props"), "proportion");
    EXPECT_EQ(normalize_word("proper"), "proper");
}

}  // namespace
}  // namespace qv
