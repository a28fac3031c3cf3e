// Formula requests: names resolved to symbols, values read into SI, the
// target rules, defaults, and the NEEDS_INPUT and INVALID_INPUT answers.
#include <cmath>

#include "model/solve.h"
#include "support.h"

namespace qv {
namespace {

// Newton's law as F = m * a, with one form for each of the three symbols, so any of them can be
// the target. Division is written as a power of -1: m is F * a^-1. The residual terms F and -1 * m
// * a add up to zero when the law holds. The messages below list symbols in the sequence of
// "order": F, m, a.
const char* kNewton = R"([{"key": "newton", "name": "Newton", "lhs": "F", "dimensions_consistent": true,
  "order": ["F", "m", "a"],
  "symbols": {"F": {"kind": "force"}, "m": {"kind": "mass"}, "a": {"kind": "acceleration"}},
  "forms": {"F": [{"form": {"*": [{"s": "m"}, {"s": "a"}]}, "terms": [], "bounded_terms": []}],
            "m": [{"form": {"*": [{"s": "F"}, {"^": [{"s": "a"}, {"n": -1}]}]}, "terms": [], "bounded_terms": []}],
            "a": [{"form": {"*": [{"s": "F"}, {"^": [{"s": "m"}, {"n": -1}]}]}, "terms": [], "bounded_terms": []}]},
  "residual_terms": [{"s": "F"}, {"*": [{"n": -1}, {"s": "m"}, {"s": "a"}]}], "residual_bounded": []}])";

// Builds symbols directly, without loading JSON. The sign and the default value are not set here,
// so they stay as FormulaSymbol initialises them.
std::vector<FormulaSymbol> symbols(std::initializer_list<std::tuple<const char*, const char*, const char*, const char*>> s) {
    std::vector<FormulaSymbol> out;
    // The binding order must match the tuple: name, kind, role, description. All four are texts,
    // so swapping two would still compile.
    for (const auto& [name, kind, role, desc] : s) {
        FormulaSymbol f;
        f.name = name;
        f.kind = kind;
        f.role = role;
        f.desc = desc;
        out.push_back(f);
    }
    return out;
}

// Checks how a caller's name finds one symbol: by symbol name, label, kind, kind with role, or
// description. A name that fits two symbols equally gives nothing, not the first of them.
TEST(ResolveSymbol, Rules) {
    // Each kind occurs once here, so a kind alone is enough to find its symbol.
    const auto newton = symbols({{"F", "force", "plain", ""}, {"m", "mass", "plain", ""}, {"a", "acceleration", "plain", ""}});
    // Two symbols share the kind speed, so that name needs a role or a label to decide. The
    // underscore in flow_speed and the ß in the last description are there for the spelling rows
    // below.
    const auto speeds = symbols({{"u", "speed", "initial", "Starting Speed"}, {"v", "speed", "final", ""},
                                 {"q", "flow_speed", "plain", ""}, {"x", "length", "plain", "Distance ß"}});
    const LabelMap none;
    // A label maps a name to a kind and a role. This one sends "speed" to the final speed, which
    // is v.
    const LabelMap final_label{{"speed", {"speed", "final"}}};
    // No symbol has the role other, so the lookup falls back on the kind speed, which two symbols
    // share, and the result is still nothing.
    const LabelMap other_label{{"speed", {"speed", "other"}}};
    // The first label falls back on the kind length and finds x. The second names a kind that no
    // symbol has. Its key equals the lower-case description of u, which would have matched without
    // the label.
    const LabelMap kind_label{{"how far", {"length", "nothing"}}, {"starting speed", {"nope", "plain"}}};
    struct Case {
        // Points at the vectors above, as `labels` does at the maps, so these must outlive the
        // loop.
        const std::vector<FormulaSymbol>* syms;
        const LabelMap* labels;
        const char* name;
        const char* expected;  // null: nothing
    };
    const Case cases[] = {
        {&newton, &none, "m", "m"},
        {&newton, &none, "mass", "m"},
        {&newton, &none, "Mass", "m"},
        {&newton, &none, " \t MASS \u00a0", "m"},
        {&newton, &none, "mass/plain", "m"},
        {&newton, &none, "mass/", "m"},  // an empty role means plain
        {&newton, &none, "mass/initial", nullptr},
        {&newton, &none, "Mass/plain", nullptr},  // kind and role compare exactly
        {&newton, &none, "M", nullptr},           // a symbol name compares exactly
        {&newton, &none, "", nullptr},
        {&speeds, &none, "speed", nullptr},       // two symbols of kind speed
        {&speeds, &final_label, "speed", "v"},
        {&speeds, &other_label, "speed", nullptr},
        {&speeds, &none, "speed/final", "v"},
        {&speeds, &none, "flow speed", "q"},
        {&speeds, &none, "FLOW_SPEED", "q"},
        {&speeds, &none, "flow  speed", nullptr},
        {&speeds, &none, "STARTING speed", "u"},  // by description
        {&speeds, &none, "distance SS", nullptr},
        {&speeds, &none, "distance ß", "x"},
        {&speeds, &kind_label, "How Far", "x"},  // a label with no symbol of that role falls back on the kind
        {&speeds, &kind_label, "starting speed", nullptr},  // a label hides the description rule
    };
    for (const Case& c : cases) {
        auto r = resolve_symbol(*c.syms, *c.labels, c.name);
        if (c.expected) {
            // Has to end the test on failure, because the next line dereferences the result.
            ASSERT_TRUE(r) << c.name;
            EXPECT_EQ(*r, c.expected) << c.name;
        } else {
            // Prints the symbol that was wrongly found, which tells by which rule the name
            // matched.
            EXPECT_FALSE(r) << c.name << " -> " << r.value_or("");
        }
    }
}

// Joins outcome and message into one text, so a single comparison checks both. Without a `target`
// the solver has to choose one itself.
std::string message_of(const Model& m, std::string_view inputs, std::optional<std::string> target = std::nullopt,
                        std::string_view key = "newton") {
    Answer a = solve(m, key, test::inputs_of(inputs), target);
    return a.outcome + " " + a.message;
}

TEST(FormulaRequest, Messages) {
    const Model m = test::model_with(kNewton);
    // The list of inputs as the messages print it. With no description the kind is shown, followed
    // by the SI unit; the plain role is not shown.
    const std::string takes = "F (force, N), m (mass, kg), a (acceleration, m/s^2)";
    struct Case {
        const char* inputs;
        // Empty means that the caller states no target, which is different from naming one that is
        // unknown.
        std::optional<std::string> target;
        std::string expected;
    };
    // An input error repeats the name as the caller typed it, so "mass" and "m" give different
    // texts for the same bad unit. With just m given, F is the left side and still unknown, so it
    // becomes the target and a alone is missing. With just F given, m and a are both unknown and
    // neither is the left side, so no target is chosen and both are asked for.
    const Case cases[] = {
        {R"({"mass/initial": "3 kg"})", {}, "INVALID_INPUT 'mass/initial' is not an input of newton. It takes: " + takes + "."},
        // The first bad input ends the reading; a later unknown name is not mentioned.
        {R"({"m": "3 s", "zz": 1})", {}, "INVALID_INPUT m is a mass: its unit must be like kg, not 's'."},
        {R"({"mass": "3 s"})", {}, "INVALID_INPUT mass is a mass: its unit must be like kg, not 's'."},
        {R"({"m": "three kg"})", {}, "INVALID_INPUT cannot read m='three kg': give a number and a unit of mass (e.g. '3 kg')."},
        {R"({"m": "3 kg m"})", {}, "INVALID_INPUT cannot read m='3 kg m': give a number and a unit of mass (e.g. '3 kg')."},
        {R"({"m": [3]})", {}, "INVALID_INPUT cannot read m=[3]: give a number and a unit of mass (e.g. '3 kg')."},
        {R"({"m": null})", {}, "INVALID_INPUT cannot read m=None: give a number and a unit of mass (e.g. '3 kg')."},
        {R"({"m": "3 kg"})", "mass", "INVALID_INPUT m is given as an input and asked for as the target."},
        {R"({"m": "3 kg"})", "weight", "INVALID_INPUT target 'weight' is not a quantity of newton. It has: " + takes + "."},
        {R"({"m": "3 kg", "a": 1, "F": "2 kN"})", {},
         "INVALID_INPUT every quantity of newton is given; leave out the one to compute (or pass target=)."},
        // The target is checked before anything is missing.
        {R"({})", "x", "INVALID_INPUT target 'x' is not a quantity of newton. It has: " + takes + "."},
        {R"({"m": "3 kg"})", "F",
         "NEEDS_INPUT newton needs a (acceleration, m/s^2). Example: solve('newton', m='... kg', a='... m/s^2')."},
        {R"({"m": "3 kg"})", {},
         "NEEDS_INPUT newton needs a (acceleration, m/s^2). Example: solve('newton', m='... kg', a='... m/s^2')."},
        {R"({"F": "3 N"})", {},
         "NEEDS_INPUT newton needs m (mass, kg), a (acceleration, m/s^2). Example: solve('newton', m='... kg', "
         "a='... m/s^2')."},
        {R"({"F": "3 N"})", "a",
         "NEEDS_INPUT newton needs m (mass, kg). Example: solve('newton', F='... N', m='... kg')."},
    };
    for (const Case& c : cases) EXPECT_EQ(message_of(m, c.inputs, c.target), c.expected) << c.inputs;
}

// Shows how "lhs" steers both the choice of target and the example in the NEEDS_INPUT message.
// "forms" can be empty because the missing inputs are reported before any form is needed.
TEST(FormulaRequest, TargetChoice) {
    // lhs m, only F stated: m is the target and only a is missing; its
    // example leaves m out. lhs F (stated): no target, both named.
    const char* rel = R"([{"key": "k", "lhs": "%s", "order": ["F", "m", "a"],
      "symbols": {"F": {"kind": "force"}, "m": {"kind": "mass", "desc": "the mass"}, "a": {"kind": "acceleration"}},
      "forms": {}, "residual_terms": [], "residual_bounded": []}])";
    // The filled-in text must fit here: snprintf would cut a longer one short, and the cut JSON
    // would no longer be complete.
    char buf[1024];
    // `rel` is the format string, so any further percent sign added to the JSON would have to be
    // doubled.
    std::snprintf(buf, sizeof buf, rel, "m");
    EXPECT_EQ(message_of(test::model_with(buf), R"({"F": "1 N"})", {}, "k"),
              "NEEDS_INPUT k needs a (acceleration, m/s^2). Example: solve('k', F='... N', a='... m/s^2').");
    std::snprintf(buf, sizeof buf, rel, "F");
    // The example leaves F out although the caller gave it, because F is the left side. The
    // description "the mass" takes the place of the kind in the list.
    EXPECT_EQ(message_of(test::model_with(buf), R"({"F": "1 N"})", {}, "k"),
              "NEEDS_INPUT k needs m (the mass, kg), a (acceleration, m/s^2). Example: solve('k', m='... kg', "
              "a='... m/s^2').");
    // No lhs among the unknowns and two unknowns: no target; the example
    // leaves out the lhs symbol.
    std::snprintf(buf, sizeof buf, rel, "zz");
    // The left side "zz" matches no symbol, so nothing is left out and the example names all
    // three.
    EXPECT_EQ(message_of(test::model_with(buf), R"({"F": "1 N"})", {}, "k"),
              "NEEDS_INPUT k needs m (the mass, kg), a (acceleration, m/s^2). Example: solve('k', F='... N', "
              "m='... kg', a='... m/s^2').");
    // A kind the pack lacks shows an empty unit; a value for it is refused.
    const Model odd = test::model_with(R"([{"key": "k", "lhs": "x", "order": ["x", "y"],
      "symbols": {"x": {"kind": "charm"}, "y": {"kind": "charm", "role": "up"}},
      "forms": {}, "residual_terms": [], "residual_bounded": []}])");
    // x is the left side and not given, so it is the target, and y alone is missing.
    EXPECT_EQ(message_of(odd, R"({})", {}, "k"),
              "NEEDS_INPUT k needs y (charm, ). Example: solve('k', y='... ').");
    // This list adds a role that is not plain to the kind, as in charm/up, while the NEEDS_INPUT
    // text above shows just the kind.
    EXPECT_EQ(message_of(odd, R"({"q": 1})", {}, "k"),
              "INVALID_INPUT 'q' is not an input of k. It takes: x (charm, ), y (charm/up, ).");
    // A bare number is normally taken in the SI unit of its kind. This kind has none, so even a
    // plain 1 cannot be read.
    EXPECT_EQ(message_of(odd, R"({"y": 1})", {}, "k"),
              "INVALID_INPUT cannot read y=1: the model gives no unit for y (kind 'charm').");
}

// Checks both the SI value that goes into the solver and the text that is shown back for each
// input.
TEST(FormulaRequest, ValuesIntoSi) {
    // The form of y uses x alone, so t and dt cannot change the result; they are there to see a
    // temperature and a temperature difference converted differently.
    const Model m = test::model_with(R"([{"key": "k", "name": "K", "lhs": "y", "dimensions_consistent": true,
      "order": ["y", "x", "t", "dt"],
      "symbols": {"y": {"kind": "length"}, "x": {"kind": "length"}, "t": {"kind": "temperature"},
                  "dt": {"kind": "temperature_difference"}},
      "forms": {"y": [{"form": {"s": "x"}, "terms": [], "bounded_terms": []}]},
      "residual_terms": [], "residual_bounded": []}])");
    struct Case {
        const char* inputs;
        std::vector<std::pair<std::string, double>> si;
        // Matches `si` index by index. It keeps the caller's unit, not the SI one, and gives the
        // number to six significant digits.
        std::vector<std::string> shown;
    };
    // "20 °C" becomes 20 + 273.15 = 293.15 for t but stays 20 for dt, since a difference takes no
    // offset. A bare number gets the SI unit, so 12 is shown as "12 m". For "1234567.89 mm" the
    // solver gets the full 1234.56789, and just the shown text is rounded, to 1.23457e+06. The
    // unit may follow the number without a space, as in "1e-7K".
    const Case cases[] = {
        {R"({"x": "3 km", "t": 0, "dt": 0})", {{"x", 3000.0}, {"t", 0.0}, {"dt", 0.0}}, {"3 km", "0 K", "0 K"}},
        {R"({"x": 12, "t": "20 °C", "dt": "20 °C"})", {{"x", 12.0}, {"t", 293.15}, {"dt", 20.0}}, {"12 m", "20 °C", "20 °C"}},
        {R"({"x": "1234567.89 mm", "t": "-40 degC", "dt": "1e-7K"})", {{"x", 1234.56789}, {"t", 233.14999999999998}, {"dt", 1e-7}},
         {"1.23457e+06 mm", "-40 degC", "1e-07 K"}},
        // A repeated input keeps its first place and its last value.
        {R"({"x": "1 m", "t": 1, "x": "2 m", "dt": 1})", {{"x", 2.0}, {"t", 1.0}, {"dt", 1.0}}, {"2 m", "1 K", "1 K"}},
    };
    for (const Case& c : cases) {
        Answer a = solve(m, "k", test::inputs_of(c.inputs), std::nullopt);
        ASSERT_EQ(a.outcome, kSolved) << c.inputs << ": " << a.message;
        // Both sizes are checked first, since the loop indexes `a.si`, `a.given` and the expected
        // lists together.
        ASSERT_EQ(a.si.size(), c.si.size()) << c.inputs;
        ASSERT_EQ(a.given.size(), c.si.size()) << c.inputs;
        for (size_t i = 0; i < c.si.size(); ++i) {
            EXPECT_EQ(a.si[i].symbol, c.si[i].first) << c.inputs;
            // Allows a few units in the last place, so rounding in the unit conversion does not
            // fail the row.
            EXPECT_DOUBLE_EQ(a.si[i].value, c.si[i].second) << c.inputs << " " << c.si[i].first;
            EXPECT_EQ(a.given[i].text, c.shown[i]) << c.inputs;
        }
    }
}

// Follows defaults through a solve: when they are used, how they are converted, and what they add
// to the assumptions and the shown inputs.
TEST(FormulaRequest, Defaults) {
    // y is the constant 1, so the defaults cannot change the result and the checks look at the
    // recorded inputs instead.
    const Model m = test::model_with(R"([{"key": "k", "name": "K", "lhs": "y", "dimensions_consistent": true,
      "assumptions": ["first"],
      "order": ["y", "t", "dt", "z", "w", "bad"],
      "symbols": {"y": {"kind": "number"},
                  "t": {"kind": "temperature", "default": {"value": 20, "unit": "°C", "assumption": "room"}},
                  "dt": {"kind": "temperature_difference", "default": {"value": 5, "unit": "°C", "assumption": ""}},
                  "z": {"kind": "length", "default": {"value": "2", "unit": "km"}},
                  "w": {"kind": "length", "default": {"value": 1, "unit": "s"}},
                  "bad": {"kind": "length", "default": {"value": 1}}},
      "forms": {"y": [{"form": {"n": 1}, "terms": [], "bounded_terms": []}]},
      "residual_terms": [], "residual_bounded": []}])");
    // "bad" has no unit, so its default does not parse and it stays unknown.
    Answer a = solve(m, "k", {}, std::nullopt);
    // t, dt, z and w have usable defaults, so bad is the only one reported missing. The example
    // still lists all five inputs, each in the SI unit of its kind and not in the unit of its
    // default.
    EXPECT_EQ(a.outcome + " " + a.message,
              "NEEDS_INPUT k needs bad (length, m). Example: solve('k', t='... K', dt='... K', z='... m', w='... m', "
              "bad='... m').");
    a = solve(m, "k", test::inputs_of(R"({"bad": "1 m"})"), std::nullopt);
    ASSERT_EQ(a.outcome, kSolved) << a.message;
    std::vector<std::pair<std::string, double>> si;
    // The stated input comes first, then the defaults in the sequence of "order", although bad is
    // last there. In numbers: t is 20 + 273.15 = 293.15, dt is 5 + 273.15 = 278.15, z is 2 km =
    // 2000, and w keeps its 1 because s has factor 1.
    for (const SiValue& s : a.si) si.emplace_back(s.symbol, s.value);
    // A default's offset is always added, also for a difference kind, and its
    // unit is not checked against the kind.
    EXPECT_EQ(si, (std::vector<std::pair<std::string, double>>{
                      {"bad", 1.0}, {"t", 293.15}, {"dt", 278.15}, {"z", 2000.0}, {"w", 1.0}}));
    // The relation's own assumption leads, then one entry for each default used. An empty
    // assumption text is kept as it is, while a default without one gives "default" and the
    // symbol's name. The stated bad adds nothing.
    EXPECT_EQ(a.assumptions, (std::vector<std::string>{"first", "room", "", "default z", "default w"}));
    // Index 0 is the stated bad, so the defaults start at 1.
    EXPECT_EQ(a.given[1].text, "default: room");
    EXPECT_EQ(a.given[2].text, "default: ");
    // The shown text is the same for a missing assumption as for an empty one; just the list above
    // tells them apart.
    EXPECT_EQ(a.given[3].text, "default: ");
    // A stated target takes no default.
    a = solve(m, "k", test::inputs_of(R"({"y": 1, "bad": "1 m"})"), std::string("t"));
    EXPECT_EQ(a.outcome, kInvalidInput);  // no forms for t
    // The target is reported even though the solve failed.
    EXPECT_EQ(a.solved_for.value_or(""), "t");
    // The five are y, bad, dt, z and w; t is missing because its default was not used.
    EXPECT_EQ(a.si.size(), 5u);
}

}  // namespace
}  // namespace qv
