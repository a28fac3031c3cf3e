// The table of situations described without a method's name: its classes
// join the lexicon, its entries name shapes, classes and search words, and
// a fault in it is a load error that says where.
#include "json/json.h"
#include "model/situations.h"
#include "support.h"

namespace qv {
namespace {

// Parses the text and loads the table, adding its classes to the caller's lexicon, so a test can
// look into lex afterwards. The check is an EXPECT because an ASSERT returns without a value and
// would not compile here. A failed parse therefore does not stop the function, and every text
// passed in has to be valid JSON.
TextResult<Situations> read(std::string_view text, Lexicon& lex) {
    auto doc = json::parse(text);
    EXPECT_TRUE(doc.ok());
    return situations_from_json(doc.value(), lex);
}

TEST(Situations, ClassesJoinTheLexiconAndEntriesAreRead) {
    Lexicon lex;
    auto r = read(R"({"classes": [{"name": "asks_link", "words": ["linked", "connected"], "phrases": ["go together"]}],
                      "entries": [{"name": "linked", "shape": {"data": "lists", "least": 2, "most": 2, "facts": ["same_length"]},
                                   "said": [["asks_link"]], "search": ["association"], "tells": ["together"]},
                                  {"name": "pairs:a", "group": "pairs", "shape": {"data": "counts_of_totals", "least": 1, "most": 3,
                                   "not_facts": ["only_these"]}, "unsaid": ["asks_link"], "search": ["x"]}]})",
                  lex);
    ASSERT_TRUE(r.ok()) << r.error();
    const Situations s = r.take();
    // "connected" is the second word of the class, so this also shows that the word list is read
    // past its first item.
    EXPECT_TRUE(lex.has("asks_link", "connected"));
    ASSERT_EQ(s.entries.size(), 2u);
    EXPECT_EQ(s.entries[0].group, "linked");  // a group of its own by default
    EXPECT_EQ(s.entries[0].shape.kind, SituationShape::Kind::Lists);
    EXPECT_EQ(s.entries[0].shape.facts, std::vector<std::string>{"same_length"});
    EXPECT_EQ(s.entries[0].tells, std::vector<std::string>{"together"});
    EXPECT_EQ(s.entries[1].group, "pairs");
    EXPECT_EQ(s.entries[1].shape.kind, SituationShape::Kind::CountsOfTotals);
    EXPECT_EQ(s.entries[1].shape.most, 3u);
    EXPECT_EQ(s.entries[1].unsaid, std::vector<std::string>{"asks_link"});
    Lexicon none;
    // A table that is JSON null loads without an error; only other shapes, such as the array in
    // the next test, are refused.
    EXPECT_TRUE(read("null", none).ok());
}

TEST(Situations, FaultsSayWhere) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // Each row holds one fault, so the expected words cannot come from another. The row with least
    // 3 and most 2 has whole numbers in the wrong order, and it gets the same message as bounds
    // that are not whole.
    const Case cases[] = {
        {R"({"entries": [{"name": "a", "said": [["no_such_class"]], "search": ["w"]}]})", "the class 'no_such_class' is not defined"},
        {R"({"entries": [{"name": "a", "unsaid": ["no_such_class"], "search": ["w"]}]})", "the class 'no_such_class' is not defined"},
        {R"({"entries": [{"name": "a", "search": []}]})", "'search' must be a list of words"},
        {R"({"entries": [{"name": "a", "colour": 1, "search": ["w"]}]})", "unknown member 'colour'"},
        {R"({"entries": [{"name": "a", "shape": {"data": "tables", "least": 1, "most": 1}, "search": ["w"]}]})", "the shape's data 'tables' is unknown"},
        {R"({"entries": [{"name": "a", "shape": {"data": "lists", "least": 3, "most": 2}, "search": ["w"]}]})", "the shape needs whole 'least' and 'most'"},
        {R"({"entries": [{"name": "a", "shape": {"data": "lists", "least": 1, "most": 2, "facts": ["sorted"]}, "search": ["w"]}]})", "the fact 'sorted' is unknown"},
        {R"({"entries": [{"name": "a", "search": ["w"]}, {"name": "a", "search": ["v"]}]})", "situations: 'a': defined twice"},
        {R"({"entries": [{"search": ["w"]}]})", "an entry without a name"},
        {R"({"classes": [{"name": "c"}], "entries": []})", "no words"},
        {R"({"rows": []})", "unknown member 'rows'"},
        {R"([1, 2])", "expected an object"},
    };
    for (const Case& c : cases) {
        // A new lexicon for each row keeps a class read in one row from being known in the next.
        Lexicon lex;
        auto r = read(c.text, lex);
        ASSERT_FALSE(r.ok()) << c.text;
        // Only a part of the message is looked for, so the words around it that give the place may
        // change freely.
        EXPECT_NE(r.error().find(c.fault), std::string::npos) << c.text << " -> " << r.error();
    }
}

}  // namespace
}  // namespace qv
