// The word toolkit, the alignment and the asked output, on the examples of
// their behaviour.
#include <gtest/gtest.h>

#include "ask/words.h"

namespace qv {
namespace {

using Strings = std::vector<std::string>;

std::vector<QuestionToken> toks(std::string_view s) { return tokenize_question(s); }

// The head is the run of words naming the asked quantity, cut off before "of" and without articles
// or numbers. When two sentences ask, the later one wins, giving "variance" over "mean". Yes/no
// questions, "Verify" and "Suppose" ask for no quantity and leave the head empty.
TEST(QuestionWords, AskedQuantityWords) {
    struct Case { const char* question; Strings head; };
    const Case cases[] = {
        {"How many trials are needed?", {"trials"}},
        {"What is the mean of the following values: 3, 4, 5", {"mean"}},
        {"Compute 95 percent interval", {"interval"}},
        {"Find the mean. What is the variance?", {"variance"}},
        {"Is the mean above 5?", {}},
        {"Verify the mean of 3 and 4", {}},
        {"Suppose the mean is 4", {}},
        {"Mean of 3, 4 and 5?", {"mean"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(asked_quantity_words(toks(c.question)), c.head) << c.question;
}

// Where people put the asked words: after greetings and politeness, in the
// last sentence that says a word, before the names of the values they state.
TEST(QuestionWords, AskedWordsAsPeopleWriteThem) {
    struct Case { const char* question; Strings head; };
    // A "please" inside the opening request is dropped, but one that follows the quantity stays in
    // the head. Leading figures such as "40th" and "95%" are skipped. In "power one sample z d 0.8
    // n 15" the head ends at z, because d already names the value 0.8.
    const Case cases[] = {
        {"Hey, could you please tell me the range of 3, 4 and 9?", {"range"}},
        {"I'd like the median of 2, 5 and 7", {"median"}},
        {"We need to find the mode", {"mode"}},
        {"Ages: 12, 15, 19. Population variance please.", {"population", "variance", "please"}},
        {"Population variance please. Data: 3, 4.", {"population", "variance", "please"}},
        {"x = 3, 5, 7; y = 2, 4, 9. Spearman rho?", {"spearman", "rho"}},
        {"40th percentile 3 8 5 12", {"percentile"}},
        {"95% CI for the mean", {"ci"}},
        {"z score x=38 mu=41 sigma=3", {"z", "score"}},
        {"power one sample z d 0.8 n 15", {"power", "one", "sample", "z"}},
        {"Were the times lower? Is the mean above 5?", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(asked_quantity_words(toks(c.question)), c.head) << c.question;
}

// Both lists are capped. The head holds at most eight words, so after the dropped article "a" it
// runs from b to i and loses j. The qualifier, taken from after "of", holds at most six, so
// "seven" and "eight" are lost. Words such as "this" and "each" are skipped without ending the
// qualifier, while "in grams" does not enter it.
TEST(QuestionWords, QuantityPhraseHeadAndQualifier) {
    struct Case { const char* text; Strings head; Strings qualifier; };
    const Case cases[] = {
        {"the standard deviation of the weights in grams", {"standard", "deviation"}, {"weights"}},
        {"the mean of the following values: 3, 4, 5", {"mean"}, {"following", "values"}},
        {"a b c d e f g h i j of k", {"b", "c", "d", "e", "f", "g", "h", "i"}, {}},
        {"mean of one two three four five six seven eight", {"mean"}, {"one", "two", "three", "four", "five", "six"}},
        {"mean for this each thing", {"mean"}, {"thing"}},
        {"' 5 % level of significance", {"level"}, {"significance"}},
    };
    for (const Case& c : cases) {
        const auto t = toks(c.text);
        const QuantityPhrase p = quantity_phrase(t, t.size(), 0, t.size());
        EXPECT_EQ(p.head, c.head) << c.text;
        EXPECT_EQ(p.qualifier, c.qualifier) << c.text;
    }
}

// The span is a half-open range of token positions. "Find the mean." takes tokens 0 to 3, so the
// last question starts at 4 and ends before the "?" at 8. Without a question verb the whole text
// is the span, and empty input gives an empty span.
TEST(QuestionWords, VerbSpan) {
    const auto t = toks("Find the mean. What is the variance?");
    EXPECT_EQ(question_verb_span(t), (std::pair<std::size_t, std::size_t>{4, 8}));
    EXPECT_EQ(question_verb_span({}), (std::pair<std::size_t, std::size_t>{0, 0}));
    const auto u = toks("mean of 3 4");
    EXPECT_EQ(question_verb_span(u), (std::pair<std::size_t, std::size_t>{0, 4}));
}

// std::to_string prints six decimals, so the first three characters keep one of them for weights
// below ten. This cuts and does not round: 0.85 would show as 0.8. The trailing space after each
// word is part of the expected strings.
std::string show(const std::vector<WeightedWord>& words) {
    std::string out;
    for (const WeightedWord& w : words) out += w.word + ":" + std::to_string(w.weight).substr(0, 3) + " ";
    return out;
}

// Weights fall with distance from the number. Before it, the two nearest words get 1.0 and the
// next four 0.8, so "one" is out of reach in the seven-word row. After it, the adjacent word gets
// 1.5 and the next two 0.5, so "figs" is out. The extra count skips unit tokens: with 1, "heavy"
// counts as adjacent to "5 kg". A comma stops the walk, which leaves "weights" out.
TEST(QuestionWords, ContextWords) {
    struct Case { const char* text; std::size_t index; std::size_t extra; const char* expected; };
    const Case cases[] = {
        {"x = 3 and y = 4", 2, 0, "x:1.0 "},
        {"with a chi-square value 7 here", 4, 0, "chi:1.0 square:1.0 here:1.5 "},
        {"one two three four five six seven 9", 7, 0, "seven:1.0 six:1.0 five:0.8 four:0.8 three:0.8 two:0.8 "},
        {"9 apples pears plums figs", 0, 0, "apple:1.5 pear:0.5 plum:0.5 "},
        {"weights, 5 kg heavy", 2, 1, "heavy:1.5 "},
        {"rate 3 % of errors", 1, 1, "rate:1.0 error:0.5 "},
    };
    for (const Case& c : cases) {
        const auto t = toks(c.text);
        EXPECT_EQ(show(context_words(t, t.size(), c.index, c.extra)), c.expected) << c.text;
    }
}

// An input's words come from its symbol, split at underscores, together with its meaning, with
// plurals reduced and "of" dropped.
TEST(QuestionWords, WordSets) {
    ProcedureInput in;
    in.symbol = "p_value";
    EXPECT_EQ(input_words(in), (WordSet{"p", "value"}));
    in.symbol = "sample_size";
    in.meaning = "number of trials";
    EXPECT_EQ(input_words(in), (WordSet{"number", "trial", "sample", "size"}));

    EXPECT_EQ(phrase_words("two-sided"), (Strings{"two", "sided"}));
    EXPECT_EQ(phrase_words("not_equal"), (Strings{"not", "equal"}));
    EXPECT_EQ(hyphen_parts("chi-squares"), (Strings{"chi", "square"}));
    // Two hyphens in a row yield an empty part, so callers must be ready for empty strings.
    EXPECT_EQ(hyphen_parts("a--b"), (Strings{"a", "", "b"}));
    EXPECT_EQ(distinctive_word_set("paired t test"), (WordSet{"paired", "test"}));
    EXPECT_EQ(distinctive_word_set("two sample t test"), (WordSet{"two", "test"}));

    WordSet s;
    // Common words such as "the" and "data" leave the set unchanged. The single letter p is kept,
    // although "t" was dropped from the test names above, and "means" is stored as "mean".
    add_distinctive_word(s, "the");
    add_distinctive_word(s, "data");
    add_distinctive_word(s, "p");
    add_distinctive_word(s, "means");
    EXPECT_EQ(s, (WordSet{"p", "mean"}));

    const Strings words{"the", "data", "weights", "height"};
    // The position is a cursor that the call moves forward. The first call stops at "weights", so
    // the second resumes behind it, finds only the excluded "height" and runs out. The word is
    // returned as written, not reduced to its singular.
    std::size_t pos = 0;
    EXPECT_EQ(next_distinctive_word(words, pos, {}), "weights");
    EXPECT_EQ(next_distinctive_word(words, pos, {"height"}), std::nullopt);
    const Strings symbols{"n", "set"};
    // The cursor must go back to zero before a different list is walked, since it still holds the
    // place reached in the previous one.
    pos = 0;
    EXPECT_EQ(next_distinctive_word(symbols, pos, {}), std::nullopt);

    EXPECT_EQ(overlap_count({"a", "b", "c"}, {"b", "c", "d"}), 2u);
    EXPECT_EQ(overlap_count({}, {"b"}), 0u);
}

// The order is by bytes, with a prefix before the longer word, so "un" precedes "unequal". Bytes
// compare as unsigned, which puts the accented word after "welch"; signed comparison would put it
// first.
TEST(QuestionWords, SortTextRefs) {
    std::vector<std::string_view> v{"welch", "unequal", "un", "\xc3\xa9t", "b"};
    sort_text_refs(v);
    EXPECT_EQ(v, (std::vector<std::string_view>{"b", "un", "unequal", "welch", "\xc3\xa9t"}));
}

// A cell is paired only if it is positive and at least ratio times its rivals in the same row and
// column. With 1.25, 3.0 beats 2.0 because 2.5 is enough, but not 2.6, which would need 3.25. At
// 1.5, 3.0 against 2.0 is exactly on the limit and still passes. Ties pair nothing, and whatever
// is unpaired is listed as open.
TEST(Alignment, AlignWords) {
    using M = std::vector<std::vector<float>>;
    struct Case {
        M matrix;
        float ratio;
        std::vector<std::pair<std::size_t, std::size_t>> pairs;
        std::vector<std::size_t> rows, cols;
    };
    const Case cases[] = {
        {{{0.4f}}, 1.25f, {{0, 0}}, {}, {}},
        {{{0.0f}}, 1.25f, {}, {0}, {0}},
        {{{2.0f, 2.0f}}, 1.25f, {}, {0}, {0, 1}},
        {{{3.0f, 2.0f}, {2.0f, 0.0f}}, 1.25f, {{0, 0}}, {1}, {1}},
        {{{3.0f, 0.0f}, {2.6f, 0.0f}}, 1.25f, {}, {0, 1}, {0, 1}},
        {{{3.0f, 2.0f}, {2.0f, 0.0f}}, 1.5f, {{0, 0}}, {1}, {1}},
        {{{1.0f, 3.0f}, {3.0f, 1.0f}}, 1.5f, {{0, 1}, {1, 0}}, {}, {}},
        {{}, 1.5f, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const Alignment a = align_words(c.matrix, c.ratio);
        EXPECT_EQ(a.pairs, c.pairs);
        EXPECT_EQ(a.open_rows, c.rows);
        EXPECT_EQ(a.open_columns, c.cols);
    }
}

TEST(Alignment, ContextScore) {
    const WeightMap none;
    EXPECT_FLOAT_EQ(context_score({{"mean", 1.0f}, {"mean", 0.8f}}, {"mean"}, none), 1.0f);
    // The word weight has a floor of 0.5: 1.5 times 0.2 would be 0.3, but the score is 1.5 times
    // 0.5, or 0.75.
    const WeightMap small{{"size", 0.2f}};
    EXPECT_FLOAT_EQ(context_score({{"size", 1.5f}}, {"size"}, small), 0.75f);
    const WeightMap big{{"size", 2.0f}};
    EXPECT_FLOAT_EQ(context_score({{"size", 1.5f}, {"other", 1.0f}}, {"size"}, big), 3.0f);
    EXPECT_FLOAT_EQ(context_score({}, {"size"}, big), 0.0f);
    EXPECT_FLOAT_EQ(context_score({{"size", 1.5f}}, {}, big), 0.0f);
}

// Both meanings contain "sample", so that word cannot tell the outputs apart; only "mean" against
// "standard deviation" can.
Procedure two_outputs() {
    Procedure p;
    p.key = "describe";
    p.name = "Describe data";
    p.primary = "mean";
    p.outputs = {ProcedureOutput{"mean", "number", "sample mean", {}},
                 ProcedureOutput{"sd", "number", "sample standard deviation", {}}};
    return p;
}

// A yes/no question has no asked head, yet its words can still select an output. "Is the mean
// standard?" touches both outputs equally, and the tie gives no answer instead of falling back to
// the primary one. "sd" is found through the output's own name, as its meaning does not contain
// it.
TEST(AskedOutput, ReadsTheAskedOutput) {
    const Procedure p = two_outputs();
    struct Case { const char* question; std::optional<std::string> target; };
    const Case cases[] = {
        {"What is the standard deviation of 3, 4, 5?", "sd"},
        {"What is the mean?", "mean"},
        {"Is the mean above 5?", "mean"},
        {"Is the mean standard?", std::nullopt},
        {"Is the weather nice?", std::nullopt},
        {"What is the sd?", "sd"},
    };
    for (const Case& c : cases) EXPECT_EQ(read_asked_output(p, toks(c.question)), c.target) << c.question;

    // The copy still names "mean" as its primary output, but with an empty output list nothing may
    // be returned.
    Procedure none = p;
    none.outputs.clear();
    EXPECT_EQ(read_asked_output(none, toks("What is the mean?")), std::nullopt);
}

// "sign test" fits neither output's words but does fit the procedure's name, so the primary output
// is the answer. "rank" fits neither the outputs nor the name, and the fallback stays unused.
TEST(AskedOutput, NameFallbackAndShortWords) {
    Procedure sign;
    sign.key = "sign_test";
    sign.name = "sign test";
    sign.primary = "p_value";
    sign.outputs = {ProcedureOutput{"positives", "number", "count of positive differences", {}},
                    ProcedureOutput{"p_value", "number", "probability of the result", {}}};
    EXPECT_EQ(read_asked_output(sign, toks("What is the sign test?")), "p_value");
    EXPECT_EQ(read_asked_output(sign, toks("What is the rank?")), std::nullopt);

    // With name and primary left empty, the answers below can only come from the outputs
    // themselves.
    Procedure sized;
    sized.outputs = {ProcedureOutput{"n", "number", "sample size", {}},
                     ProcedureOutput{"m", "number", "mean of it", {}}};
    // One query word of one character is still the focus word.
    EXPECT_EQ(read_asked_output(sized, toks("What is n?")), "n");
    // Among several, a one-character word is passed over.
    EXPECT_EQ(read_asked_output(sized, toks("What is size n?")), "n");
}

}  // namespace
}  // namespace qv
