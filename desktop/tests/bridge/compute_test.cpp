// Capability forms and the compute bridge: the request text and typed
// values, the answer read back, the explanation and the last-answer cell.
#include <gtest/gtest.h>

#include <string>

#include "bridge/compute_bridge.h"
#include "bridge/figure_bridge.h"
#include "bridge/form.h"
#include "compute/last_answer.h"
#include "json/json.h"
#include "stats_model/registration.h"

namespace qv::desktop {
namespace {

// Gives the bare model, for tests that supply the index themselves, either as null or as a small
// hand-made one.
const Model& model() { return stats::statistics_model(); }

// A fresh form comes filled with the capability's worked example, so it can be computed as it
// stands. These three values give (85 - 70) / 10 = 1.5, the answer the ComputeAnswer test expects.
TEST(BuildForm, ZScoreFromTheWorkedExample) {
    std::optional<CapabilityForm> form = build_form("z_score");
    ASSERT_TRUE(form.has_value());
    EXPECT_EQ(form->key, "z_score");
    EXPECT_FALSE(form->target.has_value());
    EXPECT_FALSE(form->default_target.has_value());
    EXPECT_EQ(form->model_id, "statistics");
    EXPECT_FALSE(form->offers_find);
    // Asserted, not just expected, because the loop below indexes three rows without checking
    // again.
    ASSERT_EQ(form->inputs.size(), 3u);
    const char* symbols[] = {"x", "mu", "sigma"};
    const char* values[] = {"85", "70", "10"};
    for (int i = 0; i < 3; ++i) {
        const FormInput& in = form->inputs[i];
        EXPECT_EQ(in.symbol, symbols[i]);
        EXPECT_EQ(in.value, values[i]);
        EXPECT_EQ(in.example_value, values[i]);
        // The shipped index holds an empty unit for the example of sigma, as data_test.cpp checks,
        // yet the row reads "1". An empty example unit therefore falls back to the declared one.
        EXPECT_EQ(in.unit, "1");
        EXPECT_EQ(in.value_unit, "1");
        EXPECT_EQ(in.example_unit, "1");
        EXPECT_EQ(in.type, "number");
        EXPECT_TRUE(in.required);
    }
}

TEST(BuildForm, ChoicesKeysAndMissingExamples) {
    std::optional<CapabilityForm> t = build_form("t_critical_value");
    ASSERT_TRUE(t.has_value());
    // Points into the inputs of t, so it is good only while t lives and its rows are not moved.
    const FormInput* tails = nullptr;
    for (const FormInput& in : t->inputs)
        if (in.symbol == "tails") tails = &in;
    ASSERT_NE(tails, nullptr);
    EXPECT_EQ(tails->type, "choice");
    EXPECT_EQ(tails->choices, (std::vector<std::string>{"two-tailed", "right-tailed", "left-tailed"}));
    EXPECT_EQ(tails->value, "two-tailed");

    // Keys match by exact case, and an unknown key gives no form instead of an empty one.
    // mann_whitney_u has no explanation entry in the index, so a form must not depend on having
    // one.
    EXPECT_FALSE(build_form("Z_SCORE").has_value());
    EXPECT_FALSE(build_form("no_such_capability").has_value());
    EXPECT_TRUE(build_form("mann_whitney_u").has_value());

    // Without an index entry every row is empty with its declared unit; an
    // example unit given wins over it.
    std::optional<CapabilityForm> bare = build_form_from(model(), nullptr, "z_score");
    ASSERT_TRUE(bare.has_value());
    for (const FormInput& in : bare->inputs) {
        EXPECT_EQ(in.value, "");
        EXPECT_EQ(in.value_unit, "1");
    }
    CapData cap;
    // Only mu has an example here, so x must stay empty while mu takes 70. The unit "cm" differs
    // from the declared "1" to show which of the two ends up in the row.
    cap.example = {{"mu", {"70", "cm"}}};
    std::optional<CapabilityForm> part = build_form_from(model(), &cap, "z_score");
    EXPECT_EQ(part->inputs[0].value, "");
    EXPECT_EQ(part->inputs[1].value, "70");
    EXPECT_EQ(part->inputs[1].value_unit, "cm");
}

TEST(ComputeRequest, TypedValues) {
    // Text that does not read as a value is kept as a JSON string, so nothing typed is lost.
    // Integers drop leading zeros and a plus sign ("007" gives 7) but keep every digit and the
    // sign of zero, while "1e3" becomes the float 1000.0. "1e999" is too large for a double and
    // stays text. The declared type matters for words: "true" under number stays a string, yet "1"
    // under boolean still becomes the number 1.
    const struct {
        const char* type;
        const char* text;
        const char* json;  // the typed value written compactly
    } cases[] = {
        {"number", "007", "7"},
        {"number", "+12", "12"},
        {"number", "-000", "-0"},
        {"number", "0", "0"},
        {"number", "123456789012345678901234567890", "123456789012345678901234567890"},
        {"number", "-0.5e-3", "-0.0005"},
        {"number", "1.50", "1.5"},
        {"number", "1e3", "1000.0"},
        {"number", ".5", "0.5"},
        {"number", "1e999", "\"1e999\""},
        {"number", ".e5", "\".e5\""},
        {"number", "1,5", "\"1,5\""},
        {"number", "12, 15", "\"12, 15\""},
        {"number", "e5", "\"e5\""},
        {"number", "+", "\"+\""},
        {"number", "1e", "\"1e\""},
        {"boolean", "TRUE", "true"},
        {"boolean", "False", "false"},
        {"boolean", "yes", "\"yes\""},
        {"number", "true", "\"true\""},
        {"boolean", "1", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Comparing the written JSON rather than the value tells 7 from "7" and 1000 from 1000.0.
        EXPECT_EQ(json::write(typed_input_value(c.type, c.text)), c.json);
    }
}

// Builds a number row by hand, without a model. The default unit "1" means no unit, and fields not
// set here, such as meaning, keep their defaults until a test fills them.
FormInput row(const char* symbol, const char* value, const char* unit = "1", const char* value_unit = "1") {
    FormInput in;
    in.symbol = symbol;
    in.value = value;
    in.unit = unit;
    in.value_unit = value_unit;
    in.type = "number";
    return in;
}

TEST(ComputeRequest, WrittenText) {
    std::optional<CapabilityForm> z = build_form("z_score");
    // The unit "1" is not written after the values, and an absent target is written as null, not
    // left out.
    EXPECT_EQ(write_compute_request(compute_request(*z)).text,
              R"({"key":"z_score","inputs":{"x":"85","mu":"70","sigma":"10"},"target":null})");

    // Each row tries one rule. Row a loses the blanks at both ends, including the wide space
    // U+3000, but keeps the one after its comma. Row b declares no unit, so its "kg" is ignored.
    // Rows c and d are blank and are left out. Row m trims its unit and becomes "3 kg", while n
    // has a blank unit and stays "4". Row t is the target, so its 9 must not be sent as a known
    // input.
    ComputeRequest req{"k",
                       {row("a", "  12, 15 \u3000"), row("b", "007", "1", "kg"), row("c", ""), row("d", " \t "),
                        row("m", "3", "kg", " kg "), row("n", "4", "kg", "  "), row("t", "9")},
                       "t"};
    RequestText out = write_compute_request(req);
    EXPECT_EQ(out.text, R"({"key":"k","inputs":{"a":"12, 15","b":"007","m":"3 kg","n":"4"},"target":"t"})");
    // The typed form skips the same rows but splits value from unit: "007" is sent as text and
    // typed as 7, and "3 kg" becomes 3 with unit "kg". A missing unit is an empty string here, not
    // "1".
    EXPECT_EQ(json::write(out.typed_inputs),
              R"({"a":{"value":"12, 15","unit":""},"b":{"value":7,"unit":""},"m":{"value":3,"unit":"kg"},"n":{"value":4,"unit":""}})");

    // With every row blank, inputs is still written as an empty object.
    EXPECT_EQ(write_compute_request(ComputeRequest{"mean", {row("x", "")}, std::nullopt}).text,
              R"({"key":"mean","inputs":{},"target":null})");
}

TEST(ReadAnswer, ValuesTitlesAndFailures) {
    // The name x is both an input here and an output in cap below, with different meanings, so the
    // test can tell which one is used.
    ComputeRequest req{"k", {row("x", "1")}, std::nullopt};
    req.inputs[0].meaning = "the value";
    CapData cap;
    cap.outputs = {{"p", "p-value", ""}, {"x", "not this one", ""}};
    const json::Value typed = json::Value::object();

    ComputeOutcome a = read_answer(
        R"j({"outcome":"SOLVED","message":"","value":0.5,"unit":null,"values":[["p",0.25,"1"],["x",null,""],["flag",true,""],["big",12345678901234567890,"kg"],["s","text",""],["l",[1,2],""]],"name":"Test","equation":"p = f(x)","assumptions":["a1",3,"a2"]})j",
        req, typed, &cap, nullptr);
    EXPECT_TRUE(a.solved);
    // The six rows all come from the values list; the single "value" of 0.5 beside it adds no row.
    ASSERT_EQ(a.values.size(), 6u);
    EXPECT_EQ(a.values[0].meaning, "p-value");
    // The engine's "1" for a plain number is turned into an empty unit for display.
    EXPECT_EQ(a.values[0].unit, "");
    EXPECT_EQ(a.values[0].text, "0.25");
    EXPECT_EQ(a.values[0].raw, "0.25");
    EXPECT_EQ(a.values[1].meaning, "the value");  // a form input wins over an output
    // A null has two faces: "none" as the text to show and "null" as the raw form.
    EXPECT_EQ(a.values[1].text, "none");
    EXPECT_EQ(a.values[1].raw, "null");
    EXPECT_EQ(a.values[2].text, "true");
    EXPECT_EQ(a.values[2].raw, "true");
    EXPECT_EQ(a.values[2].meaning, "");
    // This integer is beyond the signed 64-bit range and has more digits than a double can hold,
    // so the raw text must come through without rounding.
    EXPECT_EQ(a.values[3].raw, "12345678901234567890");
    EXPECT_EQ(a.values[3].unit, "kg");
    EXPECT_EQ(a.values[4].text, "text");
    EXPECT_EQ(a.values[4].raw, "text");
    EXPECT_EQ(a.values[5].raw, "[1,2]");
    // Name and equation are joined with a colon. When both are equal, as in the next answer, the
    // name stands alone.
    EXPECT_EQ(a.title, "Test: p = f(x)");
    // The number 3 among the assumptions is skipped, and the strings around it keep their order.
    EXPECT_EQ(a.assumptions, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_FALSE(a.explanation.has_value());

    ComputeOutcome b = read_answer(R"({"outcome":"SOLVED","message":"","value":3.2,"unit":"1","name":"N","equation":"N"})",
                                   req, typed, nullptr, nullptr);
    // Without a values list, the single value becomes one row. It is named by the answer's own
    // target if there is one, then by the target of the request, and otherwise "value".
    ASSERT_EQ(b.values.size(), 1u);
    EXPECT_EQ(b.values[0].name, "value");
    EXPECT_EQ(b.values[0].unit, "");
    EXPECT_EQ(b.title, "N");
    ComputeRequest targeted = req;
    targeted.target = "y";
    EXPECT_EQ(read_answer(R"({"outcome":"SOLVED","value":1})", targeted, typed, nullptr, nullptr).values[0].name, "y");
    EXPECT_EQ(read_answer(R"({"outcome":"SOLVED","value":1,"target":"z"})", targeted, typed, nullptr, nullptr).values[0].name, "z");

    // A null single value gives no row, unlike a null inside the values list, which keeps its row.
    EXPECT_TRUE(read_answer(R"({"outcome":"SOLVED","value":null})", req, typed, nullptr, nullptr).values.empty());
    // The answer carries a value for p, but an outcome other than SOLVED must drop it so that no
    // result is shown beside a failure.
    ComputeOutcome c = read_answer(R"({"outcome":"INVALID_INPUT","message":"bad","values":[["p",1,""]]})", req, typed,
                                   &cap, nullptr);
    EXPECT_FALSE(c.solved);
    EXPECT_EQ(c.message, "bad");
    EXPECT_TRUE(c.values.empty());
    // Text that does not parse becomes an outcome of its own with an empty message, so the caller
    // has no separate error path.
    ComputeOutcome d = read_answer("not json", req, typed, nullptr, nullptr);
    EXPECT_EQ(d.outcome, "INTERNAL_ERROR");
    EXPECT_EQ(d.message, "");
    EXPECT_FALSE(d.solved);
}

TEST(ReadAnswer, ExplanationTriesStandardThenShort) {
    ComputeRequest req{"k", {row("x", "2")}, std::nullopt};
    // The typed inputs fill {in:x}, so they must come from the same request as the answer.
    json::Value typed = write_compute_request(req).typed_inputs;
    // The output p appears twice; the expected texts show 0.25, so the later value fills the
    // placeholder.
    const char* answer = R"({"outcome":"SOLVED","values":[["p",0.5,"1"],["p",0.25,"1"]]})";
    Explain both{"short {out:p}", "standard {out:p} for {in:x}"};
    EXPECT_EQ(read_answer(answer, req, typed, nullptr, &both).explanation, "standard 0.25 for 2");
    // One placeholder that cannot be filled rejects the whole standard text, and the short one is
    // tried instead of showing a gap.
    Explain broken{"short {out:p}", "standard {out:missing}"};
    EXPECT_EQ(read_answer(answer, req, typed, nullptr, &broken).explanation, "short 0.25");
    // p is an output, not an input, so the short text fails, and the standard one is empty. The
    // result is no explanation at all rather than an empty string.
    Explain none{"{in:p}", ""};
    EXPECT_FALSE(read_answer(answer, req, typed, nullptr, &none).explanation.has_value());
}

TEST(ComputeAnswer, ZScoreSolvesWithExplanationAndLeavesItsAnswer) {
    // Empties the cell first, so that an answer found later must come from this compute and not
    // from an earlier test.
    last_answer_clear();
    ComputeResult r = compute_answer(stats::statistics_registration(), compute_request(*build_form("z_score")));
    EXPECT_EQ(r.outcome.outcome, "SOLVED");
    ASSERT_TRUE(r.outcome.solved);
    ASSERT_FALSE(r.outcome.values.empty());
    EXPECT_EQ(r.outcome.values[0].name, "z");
    EXPECT_EQ(r.outcome.values[0].raw, "1.5");
    EXPECT_NE(r.outcome.values[0].meaning.find("standard deviations"), std::string::npos);
    ASSERT_TRUE(r.outcome.explanation.has_value());
    EXPECT_NE(r.outcome.explanation->find("85"), std::string::npos);
    EXPECT_GE(r.outcome.ms, 0.0);
    const LastAnswer* cell = last_answer_peek();
    ASSERT_NE(cell, nullptr);
    // The cell is keyed by capability, inputs as sent and target, so a change in any of them makes
    // a different key.
    EXPECT_EQ(cell->key, R"(["z_score",{"x":"85","mu":"70","sigma":"10"},null])");

    // mann_whitney_u has no explanation templates.
    ComputeResult m = compute_answer(stats::statistics_registration(), compute_request(*build_form("mann_whitney_u")));
    EXPECT_TRUE(m.outcome.solved);
    EXPECT_FALSE(m.outcome.explanation.has_value());

    // An unsolved compute on the same thread empties the cell.
    CapabilityForm empty = *build_form("mean");
    // Blank rows are left out of the request, so mean is asked for with no data and cannot be
    // solved.
    for (FormInput& in : empty.inputs) in.value.clear();
    ComputeResult e = compute_answer(stats::statistics_registration(), compute_request(empty));
    EXPECT_FALSE(e.outcome.solved);
    EXPECT_NE(e.outcome.outcome, "SOLVED");
    EXPECT_EQ(last_answer_peek(), nullptr);

    // Without an index no meaning comes from the outputs and nothing is explained.
    ComputeResult bare = compute_answer_with(model(), nullptr, compute_request(*build_form("z_score")));
    EXPECT_TRUE(bare.outcome.solved);
    EXPECT_EQ(bare.outcome.values[0].meaning, "");
    EXPECT_FALSE(bare.outcome.explanation.has_value());
}

TEST(ComputeJson, NotJson) {
    last_answer_clear();
    // The request breaks off after the colon. The reply must still be valid JSON that a caller can
    // parse.
    const std::string a = compute_json(model(), "{\"key\":");
    auto r = json::parse(a);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().get("outcome").as_string(), "UNRECOGNIZED_FORMAT");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The parser's own words after the prefix are left open.
    EXPECT_EQ(r.value().get("message").as_string().rfind("not a JSON request: ", 0), 0u);
    EXPECT_EQ(r.value().size(), 2u);
}

TEST(FigureBridge, ListsAreReadAndDrawn) {
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#e0306f"/></svg>)";
    json::Value list = json::Value::array();
    json::Value a = json::Value::object();
    a.append("slug", "a");
    a.append("title", "A");
    a.append("svg", svg);
    a.append("caption", "first");
    list.push_back(a);
    // This entry has no title and an empty drawing. It must stay in the list with an empty title
    // and a null image, so callers have to check the image before using it.
    json::Value b = json::Value::object();
    b.append("slug", "b");
    b.append("svg", "");
    list.push_back(b);
    std::vector<FigureImage> figs = figures_from_list(json::write(list), false, 1.0f);
    ASSERT_EQ(figs.size(), 2u);
    EXPECT_EQ(figs[0].title, "A");
    ASSERT_NE(figs[0].image, nullptr);
    // At scale 1 the image is as wide as the drawing says, 20 pixels.
    EXPECT_EQ(figs[0].image->width, 20u);
    EXPECT_EQ(figs[1].title, "");
    EXPECT_EQ(figs[1].image, nullptr);
    EXPECT_TRUE(figures_from_list("not json", false, 1.0f).empty());
    // Valid JSON that is not a list is treated like unreadable text: no figures and no error.
    EXPECT_TRUE(figures_from_list("{}", false, 1.0f).empty());
    // A copy shares the image.
    FigureImage copy = figs[0];
    EXPECT_EQ(copy.image.get(), figs[0].image.get());
}

}  // namespace
}  // namespace qv::desktop

namespace qv::desktop {
namespace {

TEST(FigureBridge, ASolvedComputeIsDrawnInEitherTheme) {
    ComputeResult r = compute_answer(stats::statistics_registration(), compute_request(*build_form("z_score")));
    ASSERT_TRUE(r.outcome.solved);
    // Drawing starts from the request text the compute wrote, not from its outcome. The last two
    // arguments choose the dark theme and the scale.
    std::vector<FigureImage> light = draw_figures(stats::statistics_registration().accessor, r.request_text, false, 1.0f);
    std::vector<FigureImage> dark = draw_figures(stats::statistics_registration().accessor, r.request_text, true, 2.0f);
    ASSERT_FALSE(light.empty());
    ASSERT_EQ(light.size(), dark.size());
    // One document serves both themes (the theme is applied when it is drawn).
    // How many points a sweep gets depends on the time the planner was given,
    // which a loaded machine shortens, so the comparison stops at the drawing.
    auto head = [](const std::string& svg) { return svg.substr(0, svg.find("</title>")); };
    for (std::size_t i = 0; i < light.size(); ++i) {
        EXPECT_FALSE(light[i].slug.empty());
        EXPECT_EQ(light[i].slug, dark[i].slug);
        // If a drawing had no closing title tag, find would return npos and substr the whole text,
        // so the complete documents would be compared.
        EXPECT_EQ(head(light[i].svg), head(dark[i].svg));
        ASSERT_NE(light[i].image, nullptr) << light[i].slug;
        ASSERT_NE(dark[i].image, nullptr) << dark[i].slug;
        EXPECT_EQ(light[i].image->width, 520u);
        // The same figure at scale 2 has twice the pixels, 2 x 520 = 1040.
        EXPECT_EQ(dark[i].image->width, 1040u);
    }
    // A request that does not parse draws nothing.
    EXPECT_TRUE(draw_figures(stats::statistics_registration().accessor, "{", false, 1.0f).empty());
}


// An answer that asks for more is worded for the window from the form: the
// box to fill, what it holds and how many entries, in the form's own terms.
TEST(MissingInputs, NamedInTheFormsTerms) {
    // Each case starts from a filled example form, blanks the cleared rows and lists the symbols
    // that must be asked for. Several missing inputs give one sentence each, in form order.
    const struct {
        const char* key;
        std::vector<std::string> cleared;
        std::vector<std::string> symbols;
        const char* message;
    } cases[] = {
        {"mean", {"x"}, {"x"}, "Enter x: the data values, at least one."},
        {"one_way_anova", {"g1", "g2"}, {"g1", "g2"}, "Enter g1: group 1, at least two. Enter g2: group 2, at least two."},
        {"z_score", {"sigma"}, {"sigma"}, "Enter sigma: the standard deviation (> 0)."},
        {"z_score", {}, {}, ""},
        // An optional box left empty asks for nothing.
        {"one_way_anova", {"g3"}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        CapabilityForm form = *build_form(c.key);
        // Two spaces stand in for an emptied box, so a box holding only blanks must count as
        // missing.
        for (FormInput& in : form.inputs)
            for (const std::string& s : c.cleared)
                if (in.symbol == s) in.value = "  ";
        ComputeResult r = compute_answer(stats::statistics_registration(), compute_request(form));
        // Checks the engine's verdict before the wording: a case that expects no symbols must
        // solve, which shows that nothing needed was blanked.
        EXPECT_EQ(r.outcome.outcome, c.symbols.empty() ? "SOLVED" : "NEEDS_INPUT") << r.outcome.message;
        MissingInputs m = missing_inputs(form, r.request_text, r.outcome.message);
        EXPECT_EQ(m.symbols, c.symbols);
        EXPECT_EQ(m.message, c.message);
    }
}

// Where either of two inputs will do, the engine's message names them and
// the window asks for one of them; a target is never asked for.
TEST(MissingInputs, EitherOfTwoAndTheTarget) {
    // Built by hand so that the test controls which rows are required and what each one means.
    CapabilityForm form;
    form.key = "rate_of_events";
    for (const char* s : {"rate", "mean", "t"}) {
        FormInput in;
        in.symbol = s;
        in.meaning = std::string("the ") + s + " (" + s + ")";
        in.type = "number";
        // Only t is required. Nothing in the form says that rate or mean is needed, so that has to
        // be read from the engine's message.
        in.required = std::string(s) == "t";
        form.inputs.push_back(in);
    }
    MissingInputs m = missing_inputs(form, R"({"key":"rate_of_events","inputs":{"t":"2"},"target":null})",
                                     "rate_of_events needs rate or mean (the rate; the mean). Example: solve(...).");
    EXPECT_EQ(m.symbols, (std::vector<std::string>{"rate", "mean"}));
    // The meaning "the rate (rate)" is shown as "the rate", because the bracketed symbol would
    // repeat the name already given.
    EXPECT_EQ(m.message, "Enter rate: the rate, or mean: the mean.");
    // t is required and absent from the inputs, but it is the target, the thing to be found, so it
    // must not be asked for.
    m = missing_inputs(form, R"({"key":"rate_of_events","inputs":{},"target":"t"})", "");
    EXPECT_TRUE(m.symbols.empty());
    // When the request cannot be read, nothing is asked for, even though the message names t.
    m = missing_inputs(form, "not json", "needs t (...)");
    EXPECT_TRUE(m.symbols.empty());
}

}  // namespace
}  // namespace qv::desktop
