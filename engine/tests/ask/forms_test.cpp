// Reading documented forms: slots, their confirmation by checks, and the
// forms that cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/form_match.h"
#include "ask/forms.h"
#include "ask/values.h"
#include "json/json.h"
#include "test_model/test_model.h"

namespace qv {
namespace {

// Documented forms written as JSON are read into a DocumentedForm, and the tests check which
// stated inputs became slots (token positions a new question may fill) and which stayed fixed
// values. read_form parses and reads a form, inputs_of and reading_of show what came of its
// inputs, and matched runs another question against it. The tests go from whole worked forms to
// the choice of slots, their confirmation by checks, the single steps, formula inputs with units,
// and the forms shared by a model. The formula rules need the pack from formula_pack; the default
// pack is empty.
json::Value js(std::string_view text) {
    auto r = json::parse(text);
    // A text that does not parse records a failure and yields a default value, so the caller goes
    // on. ASSERT_TRUE cannot stand here, since it returns without a value.
    EXPECT_TRUE(r.ok()) << text << (r.ok() ? "" : r.error().describe());
    return r.ok() ? r.value() : json::Value();
}

// An empty result means the form cannot be read, so callers assert on it before dereferencing. The
// default Pack is a temporary that ends with the calling statement, while the form is used after
// it.
std::optional<DocumentedForm> read_form(std::string_view form_json, const Pack& pack = Pack{}) {
    return read_documented_forms(js(form_json), pack);
}

// "name@position" for slots, "name=json" for fixed values.
std::string inputs_of(const DocumentedForm& f) {
    // Positions are token indexes counted from 0, after request words such as "Find the" are
    // stripped. Inputs come out in the order of stated_inputs, so expected strings depend on that
    // order too.
    std::string out;
    for (const StatedInput& in : f.stated_inputs) {
        if (!out.empty()) out += " ";
        // A null slot() marks a fixed value, so fixed() is dereferenced in the other branch alone.
        // The number is written as JSON, which keeps 3 and 3.0 apart in expected strings.
        if (const FormSlot* s = in.slot()) out += in.name + "@" + std::to_string(s->position);
        else out += in.name + "=" + json::write(*in.fixed());
    }
    return out;
}

const SlotReading& reading_of(const DocumentedForm& f, std::string_view name) {
    for (const StatedInput& in : f.stated_inputs)
        if (in.name == name && in.slot()) return in.slot()->reading;
    // The function returns a reference, so the fallback must outlive the call; hence a static. The
    // failure is recorded first, and the comparison in the caller then runs on this default
    // reading.
    static const SlotReading none;
    ADD_FAILURE() << "no slot " << name;
    return none;
}

std::string matched(const DocumentedForm& f, std::string_view question) {
    // The tokens stay in a local because token_span gives match_form a view of them with the
    // request words cut off. The question goes through the same stripping as the form, so "What is
    // the" in front does not prevent a match.
    auto all = tokenize_question(question);
    auto r = match_form(f, token_span(all, strip_request_words(all)));
    // "none" is kept apart from the empty string, which would mean a match that yielded no inputs.
    if (!r) return "none";
    std::string out;
    for (const NamedInput& in : *r) {
        if (!out.empty()) out += ";";
        out += in.symbol + "=" + json::write(input_value_to_json(in.value));
    }
    return out;
}

// Each check changes one number: the first takes k from 3 to 4, the second n from 10 to 11.
// Neither changes p, so p has no confirmation and stays fixed at 0.4.
constexpr const char* kBinomial = R"({
  "q": "Find the binomial probability of at least k = 3 successes in n = 10 trials with p = 0.4.",
  "outcome": "SOLVED", "key": "binomial_at_least", "inputs": {"k": 3.0, "n": 10.0, "p": 0.4},
  "checks": [
    {"q": "Find the binomial probability of at least k = 4 successes in n = 10 trials with p = 0.4.",
     "inputs": {"k": 4.0, "n": 10.0, "p": 0.4}},
    {"q": "Find the binomial probability of at least k = 3 successes in n = 11 trials with p = 0.4.",
     "inputs": {"k": 3.0, "n": 11.0, "p": 0.4}}]})";

TEST(DocumentedForms, WorkedBinomial) {
    auto f = read_form(kBinomial);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->tokens.front().text, "binomial");
    EXPECT_EQ(f->tokens.back().text, "0.4");  // the full stop is stripped
    EXPECT_EQ(f->outcome, "SOLVED");
    EXPECT_EQ(f->key, "binomial_at_least");
    // With "Find the" gone, "binomial" is token 0, "k" is 5, "=" is 6 and "3" is 7; in the same
    // way "10" is token 12.
    EXPECT_EQ(inputs_of(*f), "k@7 n@12 p=0.4");
    EXPECT_EQ(reading_of(*f, "k"), SlotReading::as_number(false));  // 3.0 is no integer literal
    EXPECT_FALSE(f->target);
    // The question writes 5 and 20, yet the values come out as 5.0 and 20.0, because the form
    // stated its inputs as 3.0 and 10.0. The token of p must still read 0.4, so the question with
    // 0.5 below does not match.
    EXPECT_EQ(matched(*f, "What is the binomial probability of at least k = 5 successes in n = 20 trials with p = 0.4?"),
              "k=5.0;n=20.0;p=0.4");
    EXPECT_EQ(matched(*f, "binomial probability of at least k = 5 successes in n = 20 trials with p = 0.5"), "none");
}

TEST(DocumentedForms, WorkedBartlett) {
    auto f = read_form(R"({"q": "Bartlett's test for [21, 24, 19, 26, 23], [22, 23, 22, 24, 23] and [18, 28, 20, 30, 24].",
        "outcome": "SOLVED", "key": "bartlett_test",
        "inputs": {"g1": "21, 24, 19, 26, 23", "g2": "22, 23, 22, 24, 23", "g3": "18, 28, 20, 30, 24"}})");
    ASSERT_TRUE(f);
    // A bracketed list is one token, and so is the comma between two lists: "Bartlett's", "test",
    // "for", list, ",", list, "and", list. That puts the lists at 3, 5 and 7. The form has no
    // checks, so its slots need no confirmation.
    EXPECT_EQ(inputs_of(*f), "g1@3 g2@5 g3@7");
    for (const char* g : {"g1", "g2", "g3"}) EXPECT_EQ(reading_of(*f, g), SlotReading::as_list_text(false));
    // A list slot takes lists of other lengths than the form's own five values.
    EXPECT_EQ(matched(*f, "Bartlett's test for [1, 2], [3, 4, 5] and [6, 7]"), R"(g1="1, 2";g2="3, 4, 5";g3="6, 7")");
}

TEST(DocumentedForms, UnsolvedAndUnreadable) {
    // For an outcome other than SOLVED, the key, inputs and target are dropped even when the form
    // states them; the question's tokens and the outcome remain.
    auto f = read_form(R"({"q": "Calculate the arithmetic mean.", "outcome": "INVALID_INPUT", "key": "mean",
                           "inputs": {"x": "1"}, "target": "mean"})");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->outcome, "INVALID_INPUT");
    EXPECT_EQ(f->key, "");
    EXPECT_TRUE(f->stated_inputs.empty());
    EXPECT_FALSE(f->target);
    // "Calculate the" and the full stop are stripped, leaving "arithmetic" and "mean". unit_marks
    // runs parallel to tokens, one flag for each.
    EXPECT_EQ(f->tokens.size(), 2u);
    EXPECT_EQ(f->unit_marks.size(), 2u);
    auto no_outcome = read_form(R"({"q": "Hello"})");
    ASSERT_TRUE(no_outcome);
    EXPECT_EQ(no_outcome->outcome, "");

    // The question must be a string, and the form an object. A SOLVED form also needs a key that
    // is not empty and an object of inputs.
    const char* unreadable[] = {
        R"({"q": 5, "outcome": "SOLVED", "key": "k", "inputs": {}})",
        R"({"outcome": "NEEDS_INPUT"})",
        R"({"q": "mean of [1, 2]", "outcome": "SOLVED", "key": "mean", "inputs": ["1, 2"]})",
        R"({"q": "mean of [1, 2]", "outcome": "SOLVED", "key": "", "inputs": {"x": "1, 2"}})",
        R"({"q": "mean of [1, 2]", "outcome": "SOLVED", "inputs": {"x": "1, 2"}})",
        R"({"q": "mean of [1, 2]", "outcome": "SOLVED", "key": "mean"})",
        R"([1, 2])",
    };
    for (const char* u : unreadable) EXPECT_FALSE(read_form(u)) << u;
}

TEST(DocumentedForms, SlotSelection) {
    struct Case {
        const char* form;
        const char* inputs;
    };
    // The assertions after the loop pick rows by index (5, 6, 7, 11, 12 and 14), so a new row
    // belongs at the end, or those indexes must move with it. No row has checks, so the result
    // shows the choice of slots alone.
    const Case cases[] = {
        // A value written twice is no slot.
        {R"({"q": "10 trials, 10 successes", "outcome": "SOLVED", "key": "b", "inputs": {"n": 10}})", "n=10"},
        // Two inputs on one token: neither.
        {R"({"q": "sample of 4 items", "outcome": "SOLVED", "key": "b", "inputs": {"a": 4, "b": 4}})", "a=4 b=4"},
        // A number in an exponent is never a slot, nor counted as a repeat.
        {R"({"q": "area 2 m^2", "outcome": "SOLVED", "key": "b", "inputs": {"a": 2}})", "a@1"},
        {R"({"q": "area 3 m^2", "outcome": "SOLVED", "key": "b", "inputs": {"a": 2}})", "a=2"},
        // One input found on two tokens: no slot.
        {R"({"q": "3 then 3.0", "outcome": "SOLVED", "key": "b", "inputs": {"a": 3}})", "a=3"},
        // Percent and SI units.
        {R"({"q": "rate of 25 %", "outcome": "SOLVED", "key": "b", "inputs": {"p": 0.25}})", "p@2"},
        {R"({"q": "mass of 25 g", "outcome": "SOLVED", "key": "b", "inputs": {"m": 0.025}})", "m@2"},
        // A stated text with a unit; the bare number text gives none.
        {R"({"q": "mass of 5 kg", "outcome": "SOLVED", "key": "b", "inputs": {"m": "5 kg"}})", "m@2"},
        {R"({"q": "mass of 5 kg", "outcome": "SOLVED", "key": "b", "inputs": {"m": "5"}})", "m=\"5\""},
        {R"({"q": "mass of 5 kg", "outcome": "SOLVED", "key": "b", "inputs": {"m": "5 g"}})", "m=\"5 g\""},
        // Lists: a whole array, a bracketed text, one element.
        {R"({"q": "mean of [1, 2]", "outcome": "SOLVED", "key": "b", "inputs": {"x": [1, 2.0]}})", "x@2"},
        {R"({"q": "mean of [1, 2]", "outcome": "SOLVED", "key": "b", "inputs": {"x": " [1, 2] "}})", "x@2"},
        {R"({"q": "mean of [1, 7, 2]", "outcome": "SOLVED", "key": "b", "inputs": {"k": 7}})", "k@2"},
        {R"({"q": "mean of [7, 1, 7]", "outcome": "SOLVED", "key": "b", "inputs": {"k": 7}})", "k=7"},
        {R"({"q": "in [1, 7, 2]", "outcome": "SOLVED", "key": "b", "inputs": {"j": 1, "k": 7}})", "j@1 k@1"},
        {R"({"q": "mean of [1, 2]", "outcome": "SOLVED", "key": "b", "inputs": {"x": true}})", "x=true"},
    };
    for (const Case& c : cases) {
        auto f = read_form(c.form);
        ASSERT_TRUE(f) << c.form;
        EXPECT_EQ(inputs_of(*f), c.inputs) << c.form;
    }

    auto pct = read_form(cases[5].form);
    // The stated 0.25 equals 25 % as a share, so the slot divides by 100 and 40 % gives 0.4.
    EXPECT_EQ(reading_of(*pct, "p"), SlotReading::as_percent());
    EXPECT_EQ(matched(*pct, "rate of 40 %"), "p=0.4");
    auto si = read_form(cases[6].form);
    // 25 g is 0.025 kg, the stated value, so the slot reads its number in grams and gives the SI
    // amount. In unit_marks the token "g" alone is set.
    EXPECT_EQ(reading_of(*si, "m"), SlotReading::as_si_number("g"));
    EXPECT_EQ(si->unit_marks, (std::vector<bool>{false, false, false, true}));
    auto text = read_form(cases[7].form);
    EXPECT_EQ(reading_of(*text, "m"), SlotReading::as_number_text("kg", false));
    EXPECT_EQ(matched(*text, "mass of 7 kg"), "m=\"7 kg\"");
    // "Kg" differs from the form's "kg" in case alone, and that is enough to refuse the match.
    EXPECT_EQ(matched(*text, "mass of 7 Kg"), "none");
    auto element = read_form(cases[12].form);
    // The element index counts from 0: 7 is element 1 of [1, 7, 2].
    EXPECT_EQ(reading_of(*element, "k"), SlotReading::as_list_element(1, true));
    EXPECT_EQ(matched(*element, "mean of [1, 9, 2]"), "k=9");
    auto two = read_form(cases[14].form);
    // Two slots may share one list token when they read different elements. The element no slot
    // holds must stay as in the form: a last value of 2 matches, 3 does not.
    EXPECT_EQ(matched(*two, "in [4, 5, 2]"), "j=4;k=5");
    EXPECT_EQ(matched(*two, "in [4, 5, 3]"), "none");
    auto bracketed = read_form(cases[11].form);
    // The flag is true because the stated text carried its brackets; the Bartlett lists, stated
    // without them, read with false.
    EXPECT_EQ(reading_of(*bracketed, "x"), SlotReading::as_list_text(true));
}

std::string with_checks(const char* checks) {
    // The tokens are "k", "=", "3", "and", "n", "=", "10", so k sits at 2 and n at 6. A null
    // pointer leaves the member out, which is not the same as passing "[]".
    return std::string(R"({"q": "k = 3 and n = 10", "outcome": "SOLVED", "key": "b", "inputs": {"k": 3, "n": 10})") +
           (checks ? std::string(R"(, "checks": )") + checks : "") + "}";
}

TEST(DocumentedForms, Checks) {
    struct Case {
        const char* checks;  // nullptr: no "checks" member
        const char* inputs;
    };
    // Without an array of checks both slots are kept as found. Once there is an array, even an
    // empty one, a slot survives only if a check confirms it and none contradicts it; otherwise
    // its input falls back to the stated value.
    const Case cases[] = {
        {nullptr, "k@2 n@6"},
        {"[]", "k=3 n=10"},
        {"5", "k@2 n@6"},  // not an array: as if absent
        {R"([{"q": "k = 4 and n = 10", "inputs": {"k": 4, "n": 10}}])", "k@2 n=10"},
        // Changes two values at once: no effect.
        {R"([{"q": "k = 4 and n = 11", "inputs": {"k": 4, "n": 11}}])", "k=3 n=10"},
        // Changes a token no slot holds: no effect.
        {R"([{"q": "j = 3 and n = 10", "inputs": {"k": 3, "n": 10}}])", "k=3 n=10"},
        // Reads back another value than it states: k fails, even after a confirmation.
        {R"([{"q": "k = 4 and n = 10", "inputs": {"k": 4, "n": 10}},
             {"q": "k = 5 and n = 10", "inputs": {"k": 6, "n": 10}},
             {"q": "k = 3 and n = 12", "inputs": {"k": 3, "n": 12}}])", "k=3 n@6"},
        // The changed token changes another input too: failed.
        {R"([{"q": "k = 4 and n = 10", "inputs": {"k": 4, "n": 11}}])", "k=3 n=10"},
        // A check without a value for k.
        {R"([{"q": "k = 4 and n = 10", "inputs": {"n": 10}}])", "k=3 n=10"},
        // Malformed and other-length checks are skipped.
        {R"([{"q": 4, "inputs": {}}, {"q": "k = 4 and n = 10"}, {"q": "k = 4 and n = 10 now", "inputs": {"k": 4, "n": 10}},
             {"q": "Please find k = 4 and n = 10?", "inputs": {"k": 4, "n": 10}}])", "k@2 n=10"},
    };
    for (const Case& c : cases) {
        auto f = read_form(with_checks(c.checks));
        ASSERT_TRUE(f) << c.checks;
        EXPECT_EQ(inputs_of(*f), c.inputs) << (c.checks ? c.checks : "none");
    }

    // Only the first 32 checks are read.
    std::string checks = "[";
    for (int i = 0; i < 32; ++i) checks += R"({"q": "k = 4 and n = 10", "inputs": {"k": 4, "n": 10}},)";
    // This 33rd check reads k as 5 but states 6, which would make k fail. That k stays a slot
    // shows the check was not read.
    checks += R"({"q": "k = 5 and n = 10", "inputs": {"k": 6, "n": 10}}])";
    auto f = read_form(with_checks(checks.c_str()));
    ASSERT_TRUE(f);
    EXPECT_EQ(inputs_of(*f), "k@2 n=10");
}

TEST(DocumentedForms, StepOperations) {
    auto a = tokenize_question("k = 3 and n = 10");
    auto b = tokenize_question("k = 4 and N = 10");
    // The capital N is deliberate: tokens are compared with their case, so position 4 differs as
    // well as the number at 2.
    EXPECT_EQ(differing_positions(a, b), (std::vector<std::size_t>{2, 4}));
    SlotMap slots = {{"k", 2, SlotReading::as_number(true)}, {"n", 6, SlotReading::as_number(true)},
                     {"m", 2, SlotReading::as_list()}};
    EXPECT_EQ(slots_at_position(slots, 2).size(), 2u);
    EXPECT_TRUE(slots_at_position(slots, 3).empty());
    // 3 and 3.0000001 count as equal within a tolerance. An input found on one side alone, such as
    // "s" or "t", counts as changed.
    auto changed = changed_inputs(js(R"({"k": 3, "n": 10, "s": "two-sided"})"),
                                  js(R"({"k": 3.0000001, "n": 11, "t": 1})"), false);
    EXPECT_EQ(changed, (std::set<std::string, std::less<>>{"n", "s", "t"}));
    // The slots are filtered in place. "m" goes because it was not confirmed, and "n" because a
    // failure outweighs its confirmation, which leaves "k".
    retain_confirmed_slots(slots, {"k", "n"}, {"n"});
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].name, "k");
    Dims d{};
    EXPECT_TRUE(is_dimensionless(d));
    Dims e{};
    // The exponent is the fraction 1/2, so dimensions may be fractional and still count as
    // dimensions.
    e[0] = DimRatio{1, 2};
    EXPECT_FALSE(is_dimensionless(e));
    EXPECT_FALSE(dims_equal(d, e));
    EXPECT_TRUE(dims_equal(e, e));
}

// A pack with one formula capability over three kinds.
Pack formula_pack() {
    Pack p;
    Kind mass{"mass", "kg", {}, false};
    mass.dim[0] = DimRatio{1, 1};
    Kind velocity{"velocity", "m/s", {}, false};
    velocity.dim[1] = DimRatio{1, 1};
    velocity.dim[2] = DimRatio{-1, 1};
    Kind temperature{"temperature", "K", {}, false};
    temperature.dim[4] = DimRatio{1, 1};
    // It shares its unit and dimension with temperature; the flag alone sets it apart. It makes 20
    // °C read as a difference of 20 rather than as 293.15 K.
    Kind warming{"warming", "K", {}, true};
    warming.dim[4] = DimRatio{1, 1};
    Kind number{"number", "1", {}, false};
    for (Kind* k : {&mass, &velocity, &temperature, &warming, &number}) p.kinds[k->name] = *k;
    Formula f;
    f.key = "kinetic_energy";
    f.name = "Kinetic energy";
    // The first element is spelled out as a std::pair so that the type of the list can be deduced.
    // "unknown_kind" is missing from the pack's kinds on purpose, to test a symbol whose kind
    // cannot be looked up.
    for (auto [name, kind] : {std::pair{"m", "mass"}, {"v", "velocity"}, {"t", "temperature"}, {"w", "warming"},
                              {"c", "number"}, {"z", "unknown_kind"}}) {
        FormulaSymbol s;
        s.name = name;
        s.kind = kind;
        f.symbols.push_back(s);
    }
    p.formulas.push_back(f);
    return p;
}

TEST(DocumentedForms, FormulaForms) {
    const Pack pack = formula_pack();
    auto f = read_form(R"({"q": "A 3 kg object moves at 4 m/s. What is its kinetic energy?", "outcome": "SOLVED",
        "key": "kinetic_energy", "inputs": {"m": {"si": 3.0}, "v": {"si": 4.0}},
        "checks": [{"q": "A 5 kg object moves at 4 m/s. What is its kinetic energy?",
                    "inputs": {"m": {"si": 5.0}, "v": {"si": 4.0}}},
                   {"q": "A 3 kg object moves at 6 m/s. What is its kinetic energy?",
                    "inputs": {"m": {"si": 3.0}, "v": {"si": 6.0}}}]})",
                       pack);
    ASSERT_TRUE(f);
    EXPECT_EQ(inputs_of(*f), "m@1 v@6");
    // Inputs are stated by SI value, but the slot hands on the number with its unit as text, "2
    // kg" rather than 2.0.
    EXPECT_EQ(reading_of(*f, "m"), SlotReading::as_number_text("kg", false));
    EXPECT_EQ(reading_of(*f, "v"), SlotReading::as_number_text("m/s", false));
    EXPECT_TRUE(f->unit_marks[2]);
    // "m/s" is three tokens, "m", "/" and "s", and all three are marked as unit.
    EXPECT_TRUE(f->unit_marks[7] && f->unit_marks[8] && f->unit_marks[9]);
    EXPECT_EQ(matched(*f, "A 2 kg object moves at 9 m/s. What is its kinetic energy?"), R"(m="2 kg";v="9 m/s")");

    struct Case {
        const char* form;
        const char* inputs;
    };
    // A number becomes a slot when its unit fits the symbol's kind and its amount equals the SI
    // value: 3000 g is 3 kg, while 3 s is no mass. List elements are not taken here, unlike in
    // forms without a formula. In the last row 1e999 is beyond the range of a double and is
    // written as null, yet m is still read.
    const Case cases[] = {
        {R"({"q": "mass 3000 g", "outcome": "SOLVED", "key": "kinetic_energy", "inputs": {"m": {"si": 3.0}}})", "m@1"},
        {R"({"q": "mass -3 kg", "outcome": "SOLVED", "key": "kinetic_energy", "inputs": {"m": {"si": 3.0}}})", "m@1"},
        {R"({"q": "mass 3 s", "outcome": "SOLVED", "key": "kinetic_energy", "inputs": {"m": {"si": 3.0}}})", "m=3.0"},
        {R"({"q": "count 3", "outcome": "SOLVED", "key": "kinetic_energy", "inputs": {"c": {"si": 3}}})", "c@1"},
        {R"({"q": "at 20 °C", "outcome": "SOLVED", "key": "kinetic_energy", "inputs": {"t": {"si": 293.15}}})", "t@1"},
        {R"({"q": "by 20 °C", "outcome": "SOLVED", "key": "kinetic_energy", "inputs": {"w": {"si": 20}}})", "w@1"},
        {R"({"q": "z 3", "outcome": "SOLVED", "key": "kinetic_energy", "inputs": {"z": {"si": 3}}})", "z=3.0"},
        {R"({"q": "list [3, 4]", "outcome": "SOLVED", "key": "kinetic_energy", "inputs": {"c": {"si": 3}}})", "c=3.0"},
        {R"({"q": "mass 3 kg", "outcome": "SOLVED", "key": "kinetic_energy", "inputs": {"m": {"si": 3}, "q": {"si": 1e999}}})",
         "m@1 q=null"},
    };
    for (const Case& c : cases) {
        auto g = read_form(c.form, pack);
        ASSERT_TRUE(g) << c.form;
        EXPECT_EQ(inputs_of(*g), c.inputs) << c.form;
    }
    auto neg = read_form(cases[1].form, pack);
    // The question says -3 kg and the input 3.0, so the slot is read with its sign dropped; -7 kg
    // then gives "7 kg".
    EXPECT_EQ(reading_of(*neg, "m"), SlotReading::as_number_text("kg", true));
    EXPECT_EQ(matched(*neg, "mass -7 kg"), R"(m="7 kg")");
    // An input that is no slot needs its SI value.
    EXPECT_FALSE(read_form(R"({"q": "mass 3 kg", "outcome": "SOLVED", "key": "kinetic_energy", "inputs": {"m": 3}})", pack));
    // The same form for a key that names no formula follows the other rules.
    auto plain = read_form(R"({"q": "mass 3 kg", "outcome": "SOLVED", "key": "other", "inputs": {"m": 3}})", pack);
    ASSERT_TRUE(plain);
    EXPECT_EQ(inputs_of(*plain), "m@1");
    // With no formula behind the key, the stated 3 is matched as a bare integer and the unit is
    // not part of the reading.
    EXPECT_EQ(reading_of(*plain, "m"), SlotReading::as_number(true));
}

// The model's forms: those that read, in model order, read once and shared.
TEST(ModelForms, ReadOnceInModelOrder) {
    const Model& model = test_model();
    // The result is held in a local so that the forms stay alive through the loop and the pointer
    // comparison at the end.
    const auto forms = forms_for_model(model);
    std::vector<std::string> expected;
    for (const json::Value& f : model.pack.forms)
        if (auto read = read_documented_forms(f, model.pack)) expected.push_back(read->outcome + " " + read->key);
    // If no form could be read, two empty lists would compare equal and the test would prove
    // nothing.
    ASSERT_FALSE(expected.empty());
    std::vector<std::string> got;
    for (const DocumentedForm& f : *forms) got.push_back(f.outcome + " " + f.key);
    EXPECT_EQ(got, expected);
    // A second call must return the same object, not an equal copy read anew.
    EXPECT_EQ(forms_for_model(model).get(), forms.get());
}

TEST(ModelForms, UnreadableFormsAreLeftOut) {
    Pack pack;
    EXPECT_TRUE(read_form(R"({"q": "Find the mean of [2, 4, 9].", "outcome": "SOLVED", "key": "mean", "inputs": {"x": "2, 4, 9"}})", pack));
    EXPECT_FALSE(read_form(R"({"q": 7, "outcome": "SOLVED"})", pack));
    // A form that is not SOLVED is readable with neither key nor inputs.
    EXPECT_TRUE(read_form(R"({"q": "Calculate the arithmetic mean.", "outcome": "NEEDS_INPUT"})", pack));
}

}  // namespace
}  // namespace qv
