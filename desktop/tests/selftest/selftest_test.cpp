// The self-test's report and status over small fixtures: a run that
// passes, a capability whose example fails, a model index that does not
// read, long failure lists and a model without formulas.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "json/json.h"
#include "stats_model/registration.h"
#include "selftest/selftest.h"

namespace qv::desktop {
namespace {

// Empties a stream the run has written to: the flush and rewind let reading start at the first
// byte, and the loop ends on the first fread that returns nothing. It also closes the stream, so
// the caller must not touch it afterwards.
std::string read_all(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
    return out;
}

// One model with one topic; each key serves as both the id and the shown name. The keys are not
// checked against an index, which lets a test list capabilities the index lacks.
Catalogue catalogue_of(const std::vector<std::string>& keys) {
    IndexModel e{"statistics", "Statistics", "F", "S", "1", {{"Topic", {}}}};
    for (const std::string& k : keys) e.topics[0].caps.push_back({k, k, "procedure"});
    return {e};
}

// A failed read is recorded but does not stop the test, because ASSERT cannot be used in a
// function that returns a value. The caller then goes on with an empty index.
ModelIndex index_of(const std::string& text) {
    TextResult<ModelIndex> r = read_model_index(text);
    EXPECT_TRUE(r.ok()) << r.error();
    return r.ok() ? r.take() : ModelIndex{};
}

// The shipped index with one capability's example value replaced.
std::string shipped_index_with(const std::string& key, const std::string& symbol, const std::string& value) {
    // No lookup is checked here: the key must exist under "caps" and have an "example", or a null
    // result would be dereferenced. The new value takes the same two-string form as the example in
    // AFormulaThatDoesNotTypesetFails.
    auto doc = json::parse(stats::model_index_text());
    json::Value v = std::move(doc).value();
    json::Value pair = json::Value::array();
    pair.push_back(value);
    pair.push_back("");
    v.find("caps")->find(key)->find("example")->set(symbol, pair);
    return json::write(v);
}

// The status starts at -1, which none of the tests expects, so an unset one cannot pass for 0 or
// 1.
struct Report {
    int status = -1;
    std::string out, err;
};

// Runs the self-test on one model and collects what it wrote. The setup holds only pointers to the
// catalogue and the index, so both must outlive the call; the callers keep them as locals.
Report run(const Catalogue& catalogue, const ModelIndex& index, std::optional<std::string> index_error = std::nullopt,
        bool verbose = false, unsigned threads = 3) {
    SelftestSetup setup;
    setup.title = "QOVARN Statistics";
    setup.models.push_back({&stats::statistics_registration(), &index, std::move(index_error)});
    setup.catalogue = &catalogue;
    setup.route = [](std::string_view q) -> AskResult {
        // Reads every question as the mean, so exactly that one counts as its own.
        (void)q;
        Routed r;
        r.hit = search_hit(kModelId, "mean", "", 1.0f, "");
        // The median as second choice brings one more question's own capability into the first
        // six, hence own_in_top6=2 of 110, or 1.8%, beside 1 of 110, or 0.9%, read as its own.
        r.alternatives.push_back(search_hit(kModelId, "median", "", 0.0f, ""));
        return r;
    };
    // Two separate streams, so that a test can check standard error without the report mixed in.
    setup.out = std::tmpfile();
    setup.err = std::tmpfile();
    setup.verbose = verbose;
    setup.threads = threads;
    Report r;
    r.status = run_selftest_on(setup);
    r.out = read_all(setup.out);
    r.err = read_all(setup.err);
    return r;
}

// Expects text that ends in a newline and looks for the one before it. For "a\nb\n" the search
// starts at index 2, finds the newline at 1 and returns "b\n". With no earlier newline, npos + 1
// wraps to 0 and the whole text is returned.
std::string last_line(const std::string& s) {
    std::size_t end = s.size() - 1;
    return s.substr(s.rfind('\n', end - 1) + 1);
}

TEST(Selftest, AllSolvedPasses) {
    ModelIndex index = index_of(std::string(stats::model_index_text()));
    Catalogue cat = catalogue_of({"mean", "z_score", "mann_whitney_u", "median"});
    Report r = run(cat, index);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.err, "");
    // Times and figure counts vary, so they are patterns; the other numbers are exact. The 110
    // questions and formulas come from the whole index, not from the four catalogue entries, so a
    // change to the shipped index can require new numbers here.
    const std::regex report(
        "QOVARN Statistics 1\\.2\\.0 self-test: 1 models\n"
        "model                       caps  solved  figures  explain        ms\n"
        "statistics                     4       4        [0-9]+        3 +[0-9]+\n"
        "ASK example_questions=110 read_as_own_capability=1 \\(0\\.9%\\) own_in_top6=2 \\(1\\.8%\\)\n"
        "MATH formulas=110 typeset=110 \\(100\\.00%\\) shown_as_text=0 conditions=[0-9]+ conditions_with_typeset_math=[0-9]+ failed=0\n"
        "SUMMARY models=1 capabilities=4 solved=4 not_answered=0 crashed=0 figures=[0-9]+ \\(capabilities with figures [0-9]+\\) "
        "figures_not_drawn=0 explained=3 slowest=[0-9]+ms \\(statistics/[a-z_]+\\) total=[0-9]+\\.[0-9]s threads=3 => PASS\n");
    // regex_match must cover the whole output, so an extra or missing line fails too.
    EXPECT_TRUE(std::regex_match(r.out, report)) << r.out;

    // Verbose: a start line on standard error, the same report.
    Report v = run(cat, index, std::nullopt, true);
    EXPECT_EQ(v.err, "start statistics\n");
    EXPECT_TRUE(std::regex_match(v.out, report)) << v.out;
}

TEST(Selftest, AnExampleThatFailsFails) {
    // "four" is not a number, so the mean ends in INVALID_INPUT while z_score keeps its shipped
    // example. That gives solved=1 and not_answered=1, and one failure is enough for status 1.
    ModelIndex index = index_of(shipped_index_with("mean", "x", "2, four, 9"));
    Report r = run(catalogue_of({"mean", "z_score"}), index);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("\n  not answered: statistics/mean: INVALID_INPUT "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" capabilities=2 solved=1 not_answered=1 crashed=0 "), std::string::npos) << r.out;
    // "=> FAIL\n" is eight characters long, newline included.
    EXPECT_EQ(last_line(r.out).substr(last_line(r.out).size() - 8), "=> FAIL\n");
}

TEST(Selftest, AModelIndexThatDoesNotReadFails) {
    // The index text is complete before the added brace, so it is the trailing text that makes the
    // read fail.
    const std::string broken = shipped_index_with("mean", "x", "1") + "}";
    TextResult<ModelIndex> read = read_model_index(broken);
    ASSERT_FALSE(read.ok());
    ModelIndex empty;
    Report r = run(catalogue_of({"mean"}), empty, read.error());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("\n  model index not read: statistics: " + read.error() + "\n"), std::string::npos) << r.out;
    // With no questions the shares print as 0.0% rather than as the result of a division by zero.
    EXPECT_NE(r.out.find("ASK example_questions=0 read_as_own_capability=0 (0.0%) own_in_top6=0 (0.0%)\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("=> FAIL\n"), std::string::npos);
}

// Fifty failures print only forty lines, yet the summary still counts all fifty.
TEST(Selftest, LongListsAreCutButCounted) {
    std::vector<std::string> keys;
    for (int i = 0; i < 50; ++i) keys.push_back("missing_" + std::to_string(i));
    ModelIndex index = index_of(R"({"id":"statistics","display":"S","caps":{}})");
    Report r = run(catalogue_of(keys), index, std::nullopt, false, 8);
    EXPECT_EQ(r.status, 1);
    std::size_t lines = 0;
    // Counts the printed lines. The summary writes not_answered with an underscore, so it is not
    // counted as a line.
    for (std::size_t at = r.out.find("  not answered: "); at != std::string::npos; at = r.out.find("  not answered: ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 40u);
    EXPECT_NE(r.out.find("  not answered: statistics/missing_0: not in the model's data\n"), std::string::npos);
    EXPECT_NE(r.out.find(" capabilities=50 solved=0 not_answered=50 "), std::string::npos);
    EXPECT_NE(r.out.find(" threads=8 => FAIL\n"), std::string::npos);
    // No formulas at all.
    EXPECT_NE(r.out.find("MATH formulas=0 typeset=0 (0.00%) shown_as_text=0 conditions=0 "
                         "conditions_with_typeset_math=0 failed=0\n"),
              std::string::npos)
        << r.out;
}

TEST(Selftest, AFormulaThatDoesNotTypesetFails) {
    // One formula that cannot be typeset, beside a valid example and two conditions of which only
    // the second has math. The capability therefore counts as solved, and the formula alone makes
    // the run fail.
    ModelIndex index = index_of(R"({"id":"statistics","display":"S","caps":{
        "mean":{"name":"Arithmetic mean","math":["f",["n","1"]],"conditions":["a","b"],"cond_math":[null,["i","x"]],
                "example":{"x":["2, 4, 9",""]}}}})");
    Report r = run(catalogue_of({"mean"}), index);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("  formula not typeset: statistics/mean: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("MATH formulas=1 typeset=0 (0.00%) shown_as_text=1 conditions=2 conditions_with_typeset_math=1 failed=1\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("solved=1 not_answered=0"), std::string::npos);
}

TEST(Selftest, ThreadCount) {
    const unsigned n = selftest_threads();
    EXPECT_GE(n, 1u);
    EXPECT_LE(n, 8u);
}

}  // namespace
}  // namespace qv::desktop
