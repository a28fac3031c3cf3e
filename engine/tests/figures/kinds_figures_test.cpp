// The truth-table, genotype and network figures on the engine's test model,
// whose fixture capabilities answer with small native solvers: the worked
// examples of the figures' rules, their limits and their refusals.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "figures/answer_figures.h"
#include "figures/budget.h"
#include "figures/sweep.h"
#include "figures/figures.h"
#include "figures/texts.h"
#include "json/json.h"
#include "model/pack.h"
#include "model/solve.h"
#include "test_model/test_model.h"

namespace qv {
namespace {

std::size_t count(const std::string& s, const std::string& re) {
    std::regex r(re);
    return static_cast<std::size_t>(std::distance(std::sregex_iterator(s.begin(), s.end(), r), std::sregex_iterator()));
}

std::vector<NamedInput> ins(std::initializer_list<std::pair<const char*, std::string>> xs) {
    std::vector<NamedInput> out;
    for (const auto& [k, v] : xs) out.push_back(NamedInput{k, InputValue::text(v)});
    return out;
}

// The plan's context of one request, as the planner builds what these figures read.
struct Plan {
    FigureBudget budget;
    PlanContext ctx;
};

Plan plan(const std::string& key, std::vector<NamedInput> inputs, uint64_t cap = 400) {
    const Model& m = test_model();
    Plan p{make_figure_budget(m, key, std::nullopt, std::nullopt, cap, std::chrono::steady_clock::now()), {}};
    const Answer a = solve(m, key, inputs, std::nullopt);
    EXPECT_EQ(a.outcome, kSolved) << key << ": " << a.message;
    p.budget.measured = true;
    p.budget.base_steps = 2000;
    p.ctx.values = answer_values(m, key, a);
    const Procedure* proc = find_procedure(m.pack, key);
    p.ctx.primary = proc->primary;
    for (const ProcedureInput& in : proc->inputs) {
        InputInfo i;
        i.symbol = in.symbol;
        i.meaning = in.meaning;
        i.type = in.type.empty() ? "number" : in.type;
        i.declaration = &in;
        p.ctx.inputs_info.push_back(std::move(i));
    }
    for (const FigureValue& v : p.ctx.values)
        if (finite_number(v.value)) {
            p.ctx.series.push_back(series_output(v.name));
            break;
        }
    p.ctx.inputs = std::move(inputs);
    read_plan_inputs(p.ctx);
    return p;
}

// ---- Truth tables ----

TEST(TruthTableFigure, AssignmentModeRingsTheUsersRow) {
    Plan p = plan("truth_value", ins({{"f", "a and not b"}, {"at", "a = 1, b = 0"}}));
    auto f = truth_table_figure(p.budget, p.ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(p.budget.solves, 3u);  // rows 0, 1 and 3; row 2 is the answer at hand
    EXPECT_EQ(f->title, "Truth table: value for every value of a, b");
    EXPECT_EQ(f->caption,
              "Value of the formula for each of the 4 assignments of 0 and 1 to a, b, each computed with that "
              "assignment as at and your other inputs as entered; 1 of 4 give a nonzero value. Ringed row: your at "
              "(a = 1, b = 0) gives value = 1.");
    EXPECT_NE(f->body.find("<rect class=\"qvp-k\" x=\"150.0\" y=\"196.0\" width=\"220.0\" height=\"24.0\"/>"),
              std::string::npos);
    EXPECT_EQ(count(f->body, "class=\"qvp-s4\""), 3u);
}

TEST(TruthTableFigure, BudgetForEveryRowOrNone) {
    // Two variables need three re-solves: with two left no figure is started.
    Plan p = plan("truth_value", ins({{"f", "a or b"}, {"at", "a = 1, b = 0"}}), 2);
    EXPECT_FALSE(truth_table_figure(p.budget, p.ctx));
    EXPECT_EQ(p.budget.solves, 0u);
    p = plan("truth_value", ins({{"f", "a or b"}, {"at", "a = 1, b = 0"}}), 3);
    EXPECT_TRUE(truth_table_figure(p.budget, p.ctx));
    // Six variables: 63 re-solves and a Karnaugh map; a seventh entry is no assignment.
    const std::string six = "a=1 b=0 c=1 d=0 e=1 f=0";
    p = plan("truth_value", ins({{"f", "a and b or c and d or e xor f"}, {"at", six}}));
    auto f = truth_table_figure(p.budget, p.ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(p.budget.solves, 63u);
    EXPECT_NE(f->caption.find(" (cells ordered as a Karnaugh map)"), std::string::npos);
    EXPECT_NE(f->caption.find("Ringed cell: your at"), std::string::npos);
    EXPECT_EQ(count(f->body, "<rect class=\"qvp-s4?\" x=\"[0-9.]+\" y=\"[0-9.]+\" width=\"28.0\""), 64u);
    p = plan("truth_value", ins({{"f", "a and b or c and d or e xor f"}, {"at", six}}), 62);
    EXPECT_FALSE(truth_table_figure(p.budget, p.ctx));
    p = plan("truth_value", ins({{"f", "a or b or c or d or e or f or g"}, {"at", six + " g=1"}}));
    EXPECT_FALSE(truth_table_figure(p.budget, p.ctx));  // seven entries: no assignment; seven variables: no formula
}

TEST(TruthTableFigure, FormulaModeColumnsAndRing) {
    // One formula whose change to "0" changes the answer: a single column.
    Plan p = plan("satisfiable", ins({{"f", "(p or q) and not (p and q)"}}));
    auto f = truth_table_figure(p.budget, p.ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "Truth table of f over p, q");
    EXPECT_EQ(f->caption,
              "Every assignment of true (1) and false (0) to p, q (4 rows), each computed with the variables of f "
              "replaced by those values. Column f: the formula's value in that row; 2 of 4 rows make it true. "
              "Ringed: witness (p = 0, q = 1).");
    // Probe "1", the usage test "0" and the four rows.
    EXPECT_EQ(p.budget.solves, 6u);
    // Rows 01 and 10 true, the ring round row 1.
    EXPECT_EQ(count(f->body, "<rect class=\"qvp-s\" "), 2u);
    EXPECT_NE(f->body.find("<rect class=\"qvp-k\" x=\"150.0\" y=\"172.0\""), std::string::npos);
    // Variables B and a are ordered B, a; five variables draw only the last column as a map.
    p = plan("satisfiable", ins({{"f", "a and B"}}));
    f = truth_table_figure(p.budget, p.ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "Truth table of f over B, a");
    p = plan("satisfiable", ins({{"f", "a & b & c & d & e"}}));
    f = truth_table_figure(p.budget, p.ctx);
    ASSERT_TRUE(f);
    EXPECT_NE(f->caption.find("(32 cells, ordered as a Karnaugh map)"), std::string::npos);
    EXPECT_EQ(count(f->body, "<rect class=\"qvp-s\" "), 1u);
    // Seven variables, or too little budget for n + 1 re-solves, give none.
    p = plan("satisfiable", ins({{"f", "a & b & c & d & e & f & g"}}));
    EXPECT_FALSE(truth_table_figure(p.budget, p.ctx));
    p = plan("satisfiable", ins({{"f", "p or q"}}), 4);
    EXPECT_FALSE(truth_table_figure(p.budget, p.ctx));
    EXPECT_EQ(p.budget.solves, 0u);
}

TEST(TruthTableFigure, TwoFormulasAndTheAnswerColumn) {
    Plan p = plan("equivalent", ins({{"f", "not (p and q)"}, {"g", "not p or q"}}));
    auto f = truth_table_figure(p.budget, p.ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "Truth table of f and g over p, q");
    EXPECT_EQ(f->caption,
              "Every assignment of true (1) and false (0) to p, q (4 rows), each computed with the variables of f and g "
              "replaced by those values. Columns f, g: each formula's value in that row; column equivalent (both "
              "formulas agree everywhere): the answer for that row's values alone; 2 of 4 rows give true.");
    // Probe, two usage tests, two formula columns and the answer column.
    EXPECT_EQ(p.budget.solves, 1u + 2u + 4u + 4u + 4u);
    // Headers p, q, f, g, equivalent (cut to fit its column), no ring.
    EXPECT_NE(f->body.find(">f</text>"), std::string::npos);
    EXPECT_NE(f->body.find(">g</text>"), std::string::npos);
    EXPECT_EQ(f->body.find("qvp-k"), std::string::npos);
    // Cells: f 1110, g 1101, equivalent 1100: eight true cells in all.
    EXPECT_EQ(count(f->body, "<rect class=\"qvp-s\" "), 8u);
}

TEST(TruthTableFigure, NoLogicNoTable) {
    Plan p = plan("shift_cipher", ins({{"text", "abc"}, {"shift", "1"}}));
    EXPECT_FALSE(truth_table_figure(p.budget, p.ctx));
    p = plan("genetic_cross", ins({{"p1", "Aa"}, {"p2", "aa"}}));
    EXPECT_FALSE(truth_table_figure(p.budget, p.ctx));
}

// ---- Genotypes ----

TEST(GenotypeFigure, BarsPerGeneAndTheGrid) {
    Plan p = plan("genetic_cross", ins({{"p1", "AaBb"}, {"p2", "aabb"}}));
    const std::vector<FigureContent> figs = genotype_figure(p.budget, p.ctx);
    ASSERT_EQ(figs.size(), 2u);
    // Six bars for the second input, aa and bb highlighted; the grid over gene a.
    EXPECT_EQ(p.budget.solves, 4u + 8u);
    EXPECT_EQ(figs[0].title, "Probability of every dominant trait for each genotype of each gene of p2");
    EXPECT_EQ(figs[0].caption,
              "Each bar: probability of every dominant trait with one gene of p2 changed to the genotype under it, "
              "every other gene and input as you entered them. Highlighted: your p2 = aabb, which gives "
              "p_dominant = 0.25.");
    for (const char* label : {">AA<", ">Aa<", ">aa<", ">BB<", ">Bb<", ">bb<"})
        EXPECT_NE(figs[0].body.find(label), std::string::npos) << label;
    EXPECT_EQ(figs[1].title, "Probability of every dominant trait for every genotype of the first gene of p1 and p2");
    EXPECT_EQ(figs[1].caption,
              "Each cell: probability of every dominant trait with the first gene of p1 (row) and of p2 (column) as "
              "labelled, every other gene and input as you entered them (your p1 = AaBb, p2 = aabb; "
              "p_dominant = 0.25).");
    for (const char* label : {">p1 AA<", ">p1 Aa<", ">p1 aa<", ">p2 AA<", ">p2 aa<"})
        EXPECT_NE(figs[1].body.find(label), std::string::npos) << label;
}

TEST(GenotypeFigure, RefusalsAndBudget) {
    // A heterozygote written aA keeps its spelling.
    Plan p = plan("genetic_cross", ins({{"p1", "Aa"}, {"p2", "aA"}}));
    std::vector<FigureContent> figs = genotype_figure(p.budget, p.ctx);
    ASSERT_FALSE(figs.empty());
    EXPECT_NE(figs[0].body.find(">aA<"), std::string::npos);
    EXPECT_NE(figs[0].caption.find("your p2 = aA,"), std::string::npos);
    // Three re-solves left with two genes: neither figure.
    p = plan("genetic_cross", ins({{"p1", "AaBb"}, {"p2", "aabb"}}), 3);
    EXPECT_TRUE(genotype_figure(p.budget, p.ctx).empty());
    EXPECT_EQ(p.budget.solves, 0u);
    // Four left: the bars (two genes) but not the grid.
    p = plan("genetic_cross", ins({{"p1", "AaBb"}, {"p2", "aabb"}}), 4);
    EXPECT_EQ(genotype_figure(p.budget, p.ctx).size(), 1u);
    // One genotype input alone, or other genes, give nothing.
    p = plan("genetic_cross", ins({{"p1", "AaBb"}, {"p2", "aabb"}}));
    p.ctx.inputs[1].value = InputValue::text("Ab");
    EXPECT_TRUE(genotype_figure(p.budget, p.ctx).empty());
    p.ctx.inputs[1].value = InputValue::text("aacc");
    EXPECT_TRUE(genotype_figure(p.budget, p.ctx).empty());
    // An entry series is named with its 1-based number. Every re-solve misses it:
    // with a single gene neither figure is made, with two the highlighted bars are.
    for (const char* p2 : {"aa", "aabb"}) {
        p = plan("genetic_cross", ins({{"p1", std::string(p2) == "aa" ? "Aa" : "AaBb"}, {"p2", p2}}));
        json::Value list = json::Value::array();
        for (double x : {0.1, 0.2, 0.5}) list.push_back(json::Value::from_double(x));
        p.ctx.values.push_back(FigureValue{"p", "", "", list});
        p.ctx.series = {series_entry("p", 2)};
        figs = genotype_figure(p.budget, p.ctx);
        if (std::string(p2) == "aa") {
            EXPECT_TRUE(figs.empty());
            continue;
        }
        ASSERT_EQ(figs.size(), 1u);
        EXPECT_TRUE(figs[0].caption.ends_with("which gives p[3] = 0.5.")) << figs[0].caption;
    }
}

// ---- Network ----

FigureValue value(const std::string& name, const std::string& json_text) {
    return FigureValue{name, "", "", json::parse(json_text).value()};
}

TEST(NetworkFigure, StatedEdgesOnTheEllipse) {
    Plan p = plan("graph_weight", ins({{"g", "a-b, b-c, c-a"}}));
    p.ctx.values.clear();
    auto f = network_figure(p.ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The network of g (3 nodes, 3 edges)");
    EXPECT_EQ(f->caption, "The 3 edges as given, drawn with the nodes on a circle.");
    EXPECT_NE(f->body.find("<circle class=\"qvp-d4\" cx=\"300.0\" cy=\"56.0\" r=\"13\"/>"
                           "<text class=\"qvp-bt\" x=\"300.0\" y=\"60.5\" text-anchor=\"middle\" style=\"fill:#000000\">a</text>"),
              std::string::npos);
    EXPECT_NE(f->body.find("cx=\"418.0\" cy=\"219.5\""), std::string::npos);
    EXPECT_NE(f->body.find("cx=\"182.0\" cy=\"219.5\""), std::string::npos);
    EXPECT_EQ(f->body.find("qvp-vt"), std::string::npos);
    // Weights at four significant digits beside the midpoints.
    p.ctx.inputs = ins({{"g", "a-b 1.23456, b-c 2"}});
    read_plan_inputs(p.ctx);
    f = network_figure(p.ctx);
    ASSERT_TRUE(f);
    EXPECT_NE(f->body.find(">1.235</text>"), std::string::npos);
    EXPECT_EQ(f->caption, "The 2 edges as given (weights written on them), drawn with the nodes on a circle.");
}

std::string chain(std::size_t edges, bool weighted) {
    std::string s;
    for (std::size_t i = 0; i < edges; ++i)
        s += (i ? "; " : "") + std::to_string(i % 31) + "-" + std::to_string(i % 31 + 1) + (weighted ? " 2" : "");
    return s;
}

TEST(NetworkFigure, EdgeAndNodeLimits) {
    Plan p = plan("graph_weight", ins({{"g", "A-B 4"}}));
    struct Case {
        std::string edges;
        bool drawn;
        bool weights;
        std::size_t nodes;
    } cases[] = {
        {chain(30, true), true, true, 31},                 // 30 weighted edges: weights written
        {chain(31, true), true, false, 32},                // 31: none written, no mention
        {chain(60, true), true, false, 32},                // 60 edges over 32 nodes
        {chain(61, true), false, false, 0},                // a 61st edge
        {chain(31, false) + "; 31-32", false, false, 0},   // a 33rd node
    };
    for (const Case& c : cases) {
        p.ctx.inputs = ins({{"g", c.edges}});
        read_plan_inputs(p.ctx);
        auto f = network_figure(p.ctx);
        ASSERT_EQ(f.has_value(), c.drawn) << c.edges;
        if (!f) continue;
        EXPECT_EQ(f->body.find("qvp-vt") != std::string::npos, c.weights) << c.edges;
        EXPECT_EQ(f->caption.find("weights") != std::string::npos, c.weights) << c.edges;
        // 17 nodes or more: smaller dots, one per node.
        EXPECT_EQ(count(f->body, "<circle class=\"qvp-d4\" [^>]*r=\"9\"/>"), c.nodes) << c.edges;
    }
}

TEST(NetworkFigure, MarksFromTheAnswerAndTheInputs) {
    Plan p = plan("shortest_path", ins({{"g", "a-b 1; b-c 1; c-d 1"}, {"from", "a"}, {"to", "c"}}));
    auto f = network_figure(p.ctx);
    ASSERT_TRUE(f);
    // The path a, b, c fills three of four nodes; the start and end are ringed.
    EXPECT_EQ(f->caption,
              "The 3 edges as given (weights written on them), drawn with the nodes on a circle. Filled: nodes named "
              "by the answer (a, b, c). Ringed: nodes named in the inputs (a, c).");
    EXPECT_EQ(count(f->body, "<circle class=\"qvp-d\" "), 3u);
    EXPECT_EQ(count(f->body, "<circle class=\"qvp-k\" [^>]*r=\"18.0\"/>"), 2u);
    // As many names as nodes fill nothing; numbers per node are written under them.
    p.ctx.values = {value("path", R"(["a","b","c","d"])"), value("score", "[1, 2.5, 3.14159, 4]"),
                    value("other", "[9, 9, 9, 9]"), value("best_node", R"("d")"), value("plain", R"("b")")};
    f = network_figure(p.ctx);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->caption.ends_with(" Filled: nodes named by the answer (d). Ringed: nodes named in the inputs (a, c)."
                                     " Under each node: its score."))
        << f->caption;
    EXPECT_NE(f->body.find(">3.14</text>"), std::string::npos);
    EXPECT_EQ(f->body.find(">9</text>"), std::string::npos);
    // An input of type vector names nodes too; a list with one stranger names none.
    InputInfo v;
    v.symbol = "v", v.type = "vector";
    p.ctx.inputs_info.push_back(v);
    p.ctx.inputs.push_back(NamedInput{"v", InputValue::text("a; d")});
    read_plan_inputs(p.ctx);
    p.ctx.values = {value("path", R"(["a","zz"])")};
    f = network_figure(p.ctx);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->caption.ends_with(" Ringed: nodes named in the inputs (a, c, d).")) << f->caption;
    p.ctx.inputs.pop_back();
    p.ctx.inputs_info.pop_back();
    // Computed edges from the answer: a list of pairs; one element that is no pair gives none.
    p.ctx.inputs.clear();
    read_plan_inputs(p.ctx);
    p.ctx.values = {value("hedges_g", "0.5"), value("tree_edges", R"([["x","y"],["y",3,7]])")};
    f = network_figure(p.ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The computed tree_edges as a graph");
    EXPECT_NE(f->body.find(">3</text>"), std::string::npos);
    p.ctx.values = {value("edges", R"([["x","y"],["z"]])")};
    EXPECT_FALSE(network_figure(p.ctx));
    p.ctx.values = {value("hedges_g", "0.5")};
    EXPECT_FALSE(network_figure(p.ctx));
}

TEST(NetworkFigure, NamesAndCoordinates) {
    static ProcedureInput edges_decl = [] {
        ProcedureInput d;
        d.symbol = "g";
        d.type = "edges";
        return d;
    }();
    static ProcedureInput matrix_decl = [] {
        ProcedureInput d;
        d.symbol = "xy";
        d.type = "matrix";
        return d;
    }();
    PlanContext ctx;
    InputInfo g, xy;
    g.symbol = "g", g.type = "edges", g.declaration = &edges_decl;
    xy.symbol = "xy", xy.type = "matrix", xy.declaration = &matrix_decl;
    ctx.inputs_info = {g, xy};
    ctx.inputs = ins({{"g", "0-1, 1-2"}, {"xy", "0 0; 4 0; 4 3"}});
    read_plan_inputs(ctx);
    auto f = network_figure(ctx);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->caption.ends_with("drawn at the given coordinates.")) << f->caption;
    // One unit is 234 / (1.16 x 4) user units on both axes, centred.
    EXPECT_NE(f->body.find("cx=\"199.1\" cy=\"236.6\""), std::string::npos) << f->body;
    for (const char* bad : {"0-1, 1-3", "0-1, 1-a"}) {
        ctx.inputs = ins({{"g", bad}, {"xy", "0 0; 4 0; 4 3"}});
        read_plan_inputs(ctx);
        f = network_figure(ctx);
        ASSERT_TRUE(f) << bad;
        EXPECT_TRUE(f->caption.ends_with("with the nodes on a circle.")) << bad;
    }
    // A long name is cut to its first character and "...", yet still marks by its full name.
    ctx.inputs = ins({{"g", "alpha-beta"}});
    read_plan_inputs(ctx);
    ctx.values = {value("best", R"("alpha")")};
    f = network_figure(ctx);
    ASSERT_TRUE(f);
    EXPECT_NE(f->body.find("<circle class=\"qvp-d\" cx=\"300.0\" cy=\"56.0\" r=\"13\"/>"
                           "<text class=\"qvp-bt\" x=\"300.0\" y=\"60.5\" text-anchor=\"middle\" style=\"fill:#ffffff\">a...</text>"),
              std::string::npos);
}

// A user's text with a control character reaches the captions and the SVG's
// description: the document must stay XML (which has no form for it at all).
TEST(FixtureFigures, ControlCharactersInATextKeepTheDocumentXml) {
    EXPECT_EQ(xml_escape(std::string("a\0b\x1f\t\n\r<\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD\x7f", 18)),
              "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\t\n\r&lt;\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\x7f");
    EXPECT_EQ(xml_escape("\xEF\xBF"), "\xEF\xBF");  // a cut sequence is left as it is
    const std::vector<Figure> figs = plan_figures(test_model(), "prefix_code", ins({{"text", std::string("ab\0\x01c", 5)}}),
                                                  std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    ASSERT_FALSE(figs.empty());
    for (const Figure& f : figs) {
        for (char c : f.svg) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << f.slug;
        EXPECT_NE(f.caption.find(std::string("ab\0\x01c", 5)), std::string::npos);  // the caption keeps the text
    }
}

// Prefixes are drawn for words only: a formula's or a list's prefixes mean
// nothing to its reader.
TEST(FixtureFigures, PrefixChartsOnlyForWords) {
    const struct Case {
        const char* text;
        bool drawn;
    } cases[] = {{"abracadabra", true}, {"(p or q) and not (p and q)", false}, {"3, 1, 4, 1, 5", false}};
    for (const Case& c : cases) {
        bool drawn = false;
        for (const Figure& f : plan_figures(test_model(), "prefix_code", ins({{"text", c.text}}), std::nullopt,
                                            std::nullopt, std::nullopt, std::nullopt))
            drawn = drawn || f.title.find("prefixes of") != std::string::npos;
        EXPECT_EQ(drawn, c.drawn) << c.text;
    }
}

// The paths of the roots take at most 31 sweep values, and the user's own
// value besides when it is not among them (here it is not: the range starts
// at the bound 2).
TEST(FixtureFigures, RootPathsTakeAtMost31Values) {
    const struct Case {
        uint64_t cap, solves;
    } cases[] = {{400, 32}, {200, 32}, {20, 10}};
    for (const Case& k : cases) {
        Plan p = plan("quadratic_roots", ins({{"a", "1"}, {"b", "2"}, {"c", "5"}}), k.cap);
        SweepCandidate c;
        c.symbol = "c";
        c.label = "c";
        c.value = 5;
        c.min = 2.0;
        auto f = roots_figure(p.budget, p.ctx, {c});
        ASSERT_TRUE(f);
        EXPECT_EQ(p.budget.solves, k.solves) << k.cap;
    }
}

// ---- Every fixture capability gets a figure of its kind through the planner ----

TEST(FixtureFigures, EachKindIsPlanned) {
    struct Case {
        const char* key;
        std::vector<NamedInput> inputs;
        const char* title;
    } cases[] = {
        {"quadratic_roots", ins({{"a", "1"}, {"b", "2"}, {"c", "5"}}), "The roots in the complex plane"},
        {"shift_cipher", ins({{"text", "attack at dawn"}, {"shift", "3"}}), "How far each letter of text moves"},
        {"prefix_code", ins({{"text", "abracadabra"}}), " for growing prefixes of text"},
        {"truth_value", ins({{"f", "(p -> q) and not r"}, {"at", "p = 1, q = 0, r = 0"}}), "Truth table: value"},
        {"satisfiable", ins({{"f", "(p or q) and not (p and q)"}}), "Truth table of f over p, q"},
        {"genetic_cross", ins({{"p1", "AaBb"}, {"p2", "aabb"}}), " for each genotype of each gene of p2"},
        {"shortest_path", ins({{"g", "A-B 4; B-C 2; A-C 7; C-D 1; B-D 6; D-E 3"}, {"from", "A"}, {"to", "D"}}),
         "The network of g (5 nodes, 6 edges)"},
        {"graph_weight", ins({{"g", "A-B 4; B-C 2"}}), "The network of g (3 nodes, 2 edges)"},
        {"vector_sum", ins({{"u", "3, 1"}, {"v", "1, 2"}}), "The vectors in the plane"},
    };
    for (const Case& c : cases) {
        const std::vector<Figure> figs =
            plan_figures(test_model(), c.key, c.inputs, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        bool found = false;
        std::string titles;
        for (const Figure& f : figs) {
            found = found || f.title.find(c.title) != std::string::npos;
            titles += "\n  " + f.title;
        }
        EXPECT_TRUE(found) << c.key << ":" << titles;
    }
}

}  // namespace
}  // namespace qv
