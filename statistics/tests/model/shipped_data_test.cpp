// The embedded model data and model index agree with each other and with the
// code: every procedure has its dispatcher entry with the same inputs in the
// same order, every worked example and documented question solves, every
// explanation placeholder names an input or output, and every formula tree
// uses only the node forms the typesetter knows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../support.h"
#include "compute/solve_json.h"
#include "json/json.h"
#include "model/explain.h"
#include "model/solve.h"
#include "stats_model/dispatch.h"
#include "stats_model/registration.h"

namespace qv::stats {
namespace {

using json::Value;

// The text is parsed on the first call and the result lives until the program ends, so pointers
// into it, such as those in the records map of IndexAgreesWithTheModelData, stay valid. A parse
// failure is reported in whichever test makes that first call; later callers get the default Value
// without a new message.
const Value& model_data() {
    static const Value v = [] {
        json::ParseResult r = json::parse(model_data_text());
        // A non-fatal EXPECT is needed here: the ASSERT macros return void, which a lambda that
        // returns a Value cannot do. The next line therefore handles the failed parse itself.
        EXPECT_TRUE(r.ok()) << r.error().describe();
        return r.ok() ? std::move(r).value() : Value();
    }();
    return v;
}

// Same once-only parse as model_data, for the second embedded text. The tests read three top-level
// members from it: "topics", "caps" and "explain". The explanation templates are keyed by
// procedure under "explain", beside the caps and not inside them.
const Value& model_index() {
    static const Value v = [] {
        json::ParseResult r = json::parse(model_index_text());
        EXPECT_TRUE(r.ok()) << r.error().describe();
        return r.ok() ? std::move(r).value() : Value();
    }();
    return v;
}

// The result keeps the order and any duplicates of the list, so comparing two results with
// EXPECT_EQ checks order as well as membership.
std::vector<std::string> symbols(const Value& list) {
    std::vector<std::string> out;
    for (const Value& v : list.items()) out.emplace_back(v.get("symbol").as_string());
    return out;
}

// The formula tree rules: an empty text means the node is well formed.
std::string check_math_node(const Value& node) {
    // The order of the three tests matters: at(0) is asked for only once the node is known to be
    // an array with something in it. There is no tag to name yet, so this message quotes the whole
    // node instead.
    if (!node.is_array() || node.size() == 0 || !node.at(0).is_string()) return "not a node: " + json::write(node);
    const std::string tag(node.at(0).as_string());
    // n leaves out the tag. Because the tag sits at index 0, argument i is simply element i:
    // ["f",A,B] has size 3, n is 2 and arg(1) is A.
    const size_t n = node.size() - 1;
    // The explicit return type keeps this a reference; a deduced one would copy the subtree on
    // each use.
    auto arg = [&](size_t i) -> const Value& { return node.at(i); };
    auto unknown = [&] { return "unknown node " + tag + " with " + std::to_string(n) + " arguments"; };
    auto word = [&](const char* w) { return tag + ": " + w; };
    // The one accepted tag of two bytes is "^_", with exactly three child nodes. It is handled
    // ahead of the switch, which looks at a single char.
    if (tag.size() == 2) {
        if (tag != "^_" || n != 3) return unknown();
        for (size_t i = 1; i <= 3; ++i)
            if (auto e = check_math_node(arg(i)); !e.empty()) return e;
        return "";
    }
    // An empty tag stops here too, so tag[0] below is a real character.
    if (tag.size() != 1) return unknown();
    switch (tag[0]) {
        // Leaf nodes: the first argument must be text and further ones are ignored, which is why
        // ["i","x",3] passes while ["i"] gives "i: text".
        case 'i': case 'k': case 'n': case 'o': case 'p': case 'r': case 't':
            return n >= 1 && arg(1).is_string() ? "" : word("text");
        // The children sit in one array argument, not as separate arguments, and that array may be
        // empty. The first faulty child's message is returned unchanged, so it names the inner
        // node and not this row.
        case 'g':
            if (n < 1 || !arg(1).is_array()) return word("row");
            for (const Value& child : arg(1).items())
                if (auto e = check_math_node(child); !e.empty()) return e;
            return "";
        case 's': {
            // This test also guards the dereference of if_number() on the next line.
            if (n < 1 || !arg(1).is_number()) return word("em");
            json::DoubleRead d = arg(1).if_number()->read_double();
            // A number can be valid JSON and still not fit a double: 1e400 lies beyond the largest
            // double, about 1.8e308. Overflow is the one range result refused here.
            return d.range == json::Range::Overflow ? word("em") : "";
        }
        // At least two arguments, of which the first two are checked as nodes; the script tags
        // below demand exactly two.
        case 'f':
            if (n < 2) return unknown();
            for (size_t i = 1; i <= 2; ++i)
                if (auto e = check_math_node(arg(i)); !e.empty()) return e;
            return "";
        case '^': case '_':
            if (n != 2) return unknown();
            for (size_t i = 1; i <= 2; ++i)
                if (auto e = check_math_node(arg(i)); !e.empty()) return e;
            return "";
        // The argument count is tested before the types, so a wrong count is reported as an
        // unknown node and a wrong first argument as "a: text". The 'd' and 'L' cases keep the
        // same order.
        case 'a':
            if (n != 2) return unknown();
            if (!arg(1).is_string()) return word("text");
            return check_math_node(arg(2));
        case 'd':
            if (n != 3) return unknown();
            if (!arg(1).is_string() || !arg(2).is_string()) return word("text");
            return check_math_node(arg(3));
        // Both places after the text must be present, but either may be null: ["L","∑",null,null]
        // passes, while ["L","∑"] is an unknown node with 1 arguments.
        case 'L':
            if (n != 3) return unknown();
            if (!arg(1).is_string()) return word("text");
            for (size_t i = 2; i <= 3; ++i)
                if (!arg(i).is_null())
                    if (auto e = check_math_node(arg(i)); !e.empty()) return e;
            return "";
        // The second node is optional. When it is there it is checked like the first, and the
        // first one's error wins.
        case 'q':
            if (n < 1) return unknown();
            if (auto e = check_math_node(arg(1)); !e.empty()) return e;
            return n >= 2 ? check_math_node(arg(2)) : "";
        // Three levels are walked: the array of rows, each row's array of cells, and each cell as
        // a node. The two texts after the rows are looked at last, so a bad cell is reported ahead
        // of a missing text.
        case 'm':
            if (n < 3) return unknown();
            if (!arg(1).is_array()) return word("rows");
            for (const Value& row : arg(1).items()) {
                if (!row.is_array()) return word("row");
                for (const Value& cell : row.items())
                    if (auto e = check_math_node(cell); !e.empty()) return e;
            }
            return arg(2).is_string() && arg(3).is_string() ? "" : word("text");
        default: return unknown();
    }
}

TEST(MathNodeRules, CheckerAgreesWithTheFormat) {
    // value() is taken without asking ok(), so each text passed in must be valid JSON, even where
    // it is a malformed node.
    auto check = [](const char* text) { return check_math_node(json::parse(text).value()); };
    EXPECT_EQ(check("[1,2]"), "not a node: [1,2]");
    EXPECT_EQ(check("[\"i\"]"), "i: text");
    EXPECT_EQ(check("[\"i\",\"x\",3]"), "");
    EXPECT_EQ(check("[\"^\",[\"i\",\"x\"]]"), "unknown node ^ with 1 arguments");
    EXPECT_EQ(check("[\"g\",\"x\"]"), "g: row");
    EXPECT_EQ(check("[\"g\",[]]"), "");
    EXPECT_EQ(check("[\"s\",1e400]"), "s: em");
    EXPECT_EQ(check("[\"L\",\"∑\",null,null]"), "");
    // The second child fails first, so its message comes back and the bad ["^"] after it is not
    // reached.
    EXPECT_EQ(check("[\"g\",[[\"i\",\"x\"],[\"o\"],[\"^\"]]]"), "o: text");
}

// Placeholders {in:x}, {out:x}, {val:x}, {unit:x} (a count may carry its
// words, {out:n|value|values}); a "{" that starts none stays text.
std::vector<std::pair<std::string, std::string>> placeholders(std::string_view t) {
    std::vector<std::pair<std::string, std::string>> out;
    // parse_placeholder gets the text after the brace. The search resumes one character past the
    // brace whether or not it parsed, so a stray "{" cannot hide a real placeholder behind it.
    for (size_t i = t.find('{'); i != std::string_view::npos; i = t.find('{', i + 1))
        if (auto ph = parse_placeholder(t.substr(i + 1))) out.emplace_back(ph->prefix, ph->name);
    return out;
}

TEST(ShippedData, EveryProcedureHasItsDispatcherEntry) {
    // The keys are collected so that the last loop can check the other direction: a dispatcher
    // entry without a record in the model data fails there.
    std::set<std::string> keys;
    for (const Value& p : model_data().get("procedures").items()) {
        const std::string key(p.get("key").as_string());
        keys.insert(key);
        const ProcedureEntry* e = find_procedure_entry(key);
        // This one is fatal because e is dereferenced just below; the other checks let the loop go
        // on to the next procedure.
        ASSERT_NE(e, nullptr) << key;
        std::vector<std::string> params;
        for (const ProcedureParam& pp : e->params) params.emplace_back(pp.symbol);
        EXPECT_EQ(params, symbols(p.get("inputs"))) << key;
        // The comparison above does not stop the test when the lists differ in length, so the loop
        // is bounded by the shorter one.
        for (size_t i = 0; i < e->params.size() && i < p.get("inputs").size(); ++i) {
            const bool required = p.get("inputs").at(i).get("required").as_bool();
            EXPECT_EQ(e->params[i].required(), required) << key << " " << e->params[i].symbol;
        }
        std::vector<std::string> outputs = symbols(p.get("outputs"));
        EXPECT_NE(std::find(outputs.begin(), outputs.end(), p.get("primary").as_string()), outputs.end()) << key;
        EXPECT_TRUE(p.get("native").as_bool()) << key;
        // The 8 is the seven characters of "solve('" plus the closing quote: for the key "mean"
        // the first 12 characters must be "solve('mean'". Including the closing quote keeps a
        // longer key that merely starts the same from matching.
        EXPECT_EQ(p.get("structured_example").as_string().substr(0, key.size() + 8), "solve('" + key + "'") << key;
    }
    for (const ProcedureEntry& e : procedure_entries()) EXPECT_TRUE(keys.count(std::string(e.key))) << e.key;
}

TEST(ShippedData, IndexAgreesWithTheModelData) {
    const Value& index = model_index();
    // The map holds pointers into the static model data, so nothing is copied and the pointers
    // outlast the test.
    std::map<std::string, const Value*> records;
    for (const Value& p : model_data().get("procedures").items()) records[std::string(p.get("key").as_string())] = &p;

    std::set<std::string> in_topics;
    for (const Value& topic : index.get("topics").items()) {
        for (const Value& k : topic.get("caps").items()) {
            const std::string key(k.as_string());
            // insert().second is false when the key was there already, so a key listed twice
            // fails, even within one topic.
            EXPECT_TRUE(in_topics.insert(key).second) << key << " stands under two topics";
            // Must come before records[key]: for an unknown key operator[] would insert a null
            // pointer, which the next line would dereference.
            ASSERT_TRUE(records.count(key)) << key;
            std::string name(records[key]->get("topic").as_string());
            // The records and the index spell a topic alike except for the first letter, which is
            // upper case in the index.
            name[0] = static_cast<char>(std::toupper(name[0]));
            EXPECT_EQ(topic.get("name").as_string(), name) << key;
        }
    }
    // Each key in in_topics has been found in records and a set holds no duplicates, so equal
    // sizes mean that no record is left without a topic.
    EXPECT_EQ(in_topics.size(), records.size());

    for (const json::Member& m : index.get("caps").members()) {
        const std::string& key = m.key;
        ASSERT_TRUE(records.count(key)) << key;
        const Value& rec = *records[key];
        const Value& cap = m.value;
        EXPECT_EQ(cap.get("name").as_string(), rec.get("name").as_string()) << key;
        EXPECT_EQ(cap.get("kind").as_string(), "procedure") << key;
        EXPECT_FALSE(cap.get("purpose").as_string().empty()) << key;
        EXPECT_FALSE(cap.get("question").as_string().empty()) << key;
        // Compared as ordered lists, so the index must show the outputs in the same order as the
        // model data.
        EXPECT_EQ(symbols(cap.get("outputs")), symbols(rec.get("outputs"))) << key;

        // Formula runs, the formula tree and the condition trees.
        for (const Value& run : cap.get("eq").items()) {
            ASSERT_TRUE(run.is_array() && run.size() == 2 && run.at(0).is_string()) << key;
            // level stays empty both for a value that is not a number and for a number that
            // to_int64 cannot give. The next line tests for that before it reads the value; 0 and
            // 255 are both allowed.
            const std::optional<int64_t> level = run.at(1).is_number() ? run.at(1).if_number()->to_int64() : std::nullopt;
            EXPECT_TRUE(level && *level >= 0 && *level <= 255) << key;
        }
        EXPECT_EQ(check_math_node(cap.get("math")), "") << key;
        // There may be fewer trees than conditions but not more. A null entry is accepted below as
        // a condition without a tree.
        EXPECT_LE(cap.get("cond_math").size(), cap.get("conditions").size()) << key;
        for (const Value& c : cap.get("conditions").items()) EXPECT_TRUE(c.is_string()) << key;
        for (const Value& t : cap.get("cond_math").items())
            if (!t.is_null()) {
                EXPECT_EQ(check_math_node(t), "") << key;
            }

        // The worked example states every required input, as texts.
        std::set<std::string> inputs;
        for (const Value& in : rec.get("inputs").items()) inputs.insert(std::string(in.get("symbol").as_string()));
        // Each example member is a pair of texts. The first of the two is what
        // WorkedExamplesSolveAndExplain sends to the solver.
        for (const json::Member& ex : cap.get("example").members()) {
            EXPECT_TRUE(inputs.count(ex.key)) << key << " " << ex.key;
            EXPECT_TRUE(ex.value.is_array() && ex.value.size() == 2 && ex.value.at(0).is_string() &&
                        ex.value.at(1).is_string())
                << key;
        }
        // The loop above catches names that are not inputs; this one catches required inputs left
        // out. An optional input may be missing from the example.
        for (const Value& in : rec.get("inputs").items())
            if (in.get("required").as_bool()) {
                EXPECT_NE(cap.get("example").find(in.get("symbol").as_string()), nullptr) << key;
            }

        // Explanations: each placeholder names an input or output of its kind.
        std::set<std::string> outputs;
        for (const std::string& s : symbols(rec.get("outputs"))) outputs.insert(s);
        const Value* explain = index.get("explain").find(key);
        // One procedure may lack templates. If it has them, they are checked below like the
        // others.
        if (key != "mann_whitney_u") {
            ASSERT_NE(explain, nullptr) << key;
        }
        if (explain == nullptr) continue;
        for (const char* which : {"short", "standard"}) {
            const std::string_view text = explain->get(which).as_string();
            EXPECT_FALSE(text.empty()) << key << " " << which;
            for (const auto& [prefix, name] : placeholders(text)) {
                // "in" and "out" must match a name of their own kind. Any other prefix, such as
                // val or unit, may name either an input or an output.
                const bool ok = prefix == "in"    ? inputs.count(name) > 0
                                : prefix == "out" ? outputs.count(name) > 0
                                                  : inputs.count(name) > 0 || outputs.count(name) > 0;
                EXPECT_TRUE(ok) << key << " " << which << " {" << prefix << ":" << name << "}";
            }
        }
    }
}

// Builds the request as a Value and lets the writer produce the text, so quotes inside inputs,
// such as a table given as a string, are escaped by the writer and not by hand.
std::string request(std::string_view key, const Value& inputs) {
    Value r = Value::object();
    r.append("key", std::string(key));
    r.append("inputs", inputs);
    return json::write(r);
}

// Joins outcome and message with one space, so a solved answer with an empty message reads "SOLVED
// " with a trailing space. Callers compare against exactly that, which also makes an unexpected
// message fail.
std::string outcome_of(const std::string& answer) {
    json::ParseResult r = json::parse(answer);
    return r.ok() ? std::string(r.value().get("outcome").as_string()) + " " + std::string(r.value().get("message").as_string())
                  : "unreadable answer";
}

// The value and unit pair that the explanation context holds under each symbol, for inputs and
// outputs alike.
Value entry(Value value, Value unit) {
    Value e = Value::object();
    e.append("value", std::move(value));
    e.append("unit", std::move(unit));
    return e;
}

// Every worked example solves, and both explanation templates fill from its answer.
TEST(ShippedData, WorkedExamplesSolveAndExplain) {
    for (const json::Member& m : model_index().get("caps").members()) {
        Value inputs = Value::object();
        // Inputs are sent as the example's texts; the second text of each pair is not used here.
        for (const json::Member& ex : m.value.get("example").members()) inputs.append(ex.key, ex.value.at(0));
        json::ParseResult answer = json::parse(solve_json(statistics_model(), request(m.key, inputs)));
        ASSERT_TRUE(answer.ok()) << m.key;
        const Value& a = answer.value();
        EXPECT_EQ(a.get("outcome").as_string(), "SOLVED") << m.key << " " << a.get("message").as_string();

        Value context = Value::object(), in = Value::object(), out = Value::object();
        // A request carries no units for its inputs, so they get an empty one. Each row of the
        // answer's "values" is read as symbol, value, unit.
        for (const json::Member& i : inputs.members()) in.append(i.key, entry(i.value, Value("")));
        for (const Value& v : a.get("values").items())
            out.append(std::string(v.at(0).as_string()), entry(v.at(1), v.at(2)));
        context.append("inputs", std::move(in));
        context.append("outputs", std::move(out));
        const Value* explain = model_index().get("explain").find(m.key);
        if (explain == nullptr) continue;
        for (const char* which : {"short", "standard"}) {
            std::optional<std::string> text = fill_explanation(explain->get(which).as_string(), context);
            EXPECT_TRUE(text.has_value()) << m.key << " " << which;
            // The variable only has to exist; its value is not read. Setting it prints each filled
            // text, for reading the wording through.
            if (text && std::getenv("QV_SHOW_EXPLANATIONS"))
                std::fputs((m.key + " " + which + ": " + *text + "\n").c_str(), stdout);
        }
    }
}

// A count written straight before a plural noun reads "1 values" when the
// count is one: such a count carries its words ({out:n|value|values}). Two
// counts sharing one noun ("{out:df1} and {out:df2} degrees") stay plural.
TEST(ShippedData, CountsInExplanationsCarryTheirWords) {
    // Adjectives are listed too, because a count may stand before one, as in "2 identical
    // components". The match is a plain prefix after one space, with no test for the end of the
    // word.
    const char* nouns[] = {"values", "value(s)", "degrees", "successes", "trials", "events", "observations",
                           "items", "respondents", "pairs", "differences", "components", "parts",
                           "standard deviations", "standard errors", "discordant", "concordant", "identical",
                           "independent", "non-zero", "absolute", "observed", "expected", "pooled"};
    for (const json::Member& m : model_index().get("explain").members()) {
        for (const char* which : {"short", "standard"}) {
            const std::string_view t = m.value.get(which).as_string();
            size_t last_end = std::string_view::npos;  // where the placeholder before ends
            for (size_t i = t.find('{'); i != std::string_view::npos; i = t.find('{', i + 1)) {
                auto ph = parse_placeholder(t.substr(i + 1));
                if (!ph) continue;
                // The position just after the closing brace. For "{out:n} values", i is 0, the
                // part after the brace is 6 long, end is 7 and the text after it starts with "
                // values".
                const size_t end = i + 1 + ph->length;
                // For "{out:df1} and {out:df2} degrees" the first placeholder ends at 9 and the
                // second starts at 14, so the 5 characters between them are " and " and the second
                // is exempt. The npos test comes first because there is nothing to measure from at
                // the first placeholder.
                const bool second_of_two = last_end != std::string_view::npos && i - last_end < 20 &&
                                           t.substr(last_end, i - last_end).find(" and ") != std::string_view::npos;
                // Set after second_of_two has used the old value and before the continue, so that
                // a skipped placeholder still counts as the first half of a pair.
                last_end = end;
                if (ph->has_words || ph->prefix == "unit" || second_of_two) continue;
                const std::string_view after = t.substr(end);
                // The first half of such a pair is followed by "and", not by a noun.
                if (after.starts_with(" and {")) continue;
                for (const char* noun : nouns)
                    EXPECT_FALSE(after.starts_with(std::string(" ") + noun))
                        << m.key << " " << which << ": {" << ph->prefix << ":" << ph->name << "}" << after.substr(0, 30);
            }
        }
    }
}

// The explanation the answer card shows, filled as the compute bridge fills
// it: the typed inputs as texts, the answer's values with their units.
std::string explained(std::string_view key, const char* inputs_json, const char* which) {
    const Value inputs = json::parse(inputs_json).value();
    json::ParseResult answer = json::parse(solve_json(statistics_model(), request(key, inputs)));
    // Failures come back as ordinary text, so the caller's search for a sentence fails and prints
    // the reason.
    if (!answer.ok() || answer.value().get("outcome").as_string() != "SOLVED") return "not solved";
    Value context = Value::object(), in = Value::object(), out = Value::object();
    for (const json::Member& i : inputs.members()) in.append(i.key, entry(i.value, Value("")));
    for (const Value& v : answer.value().get("values").items())
        out.append(std::string(v.at(0).as_string()), entry(v.at(1), v.at(2)));
    context.append("inputs", std::move(in));
    context.append("outputs", std::move(out));
    const Value* explain = model_index().get("explain").find(key);
    if (!explain) return "no templates";
    return fill_explanation(explain->get(which).as_string(), context).value_or("not filled");
}

// Counts of one, two and more in the shipped templates, each sentence as
// the reader meets it.
TEST(ShippedData, ExplanationsAgreeWithTheirCounts) {
    // sentence is a fragment that must occur somewhere in the filled text, not the whole
    // explanation.
    struct Case { const char* key; const char* inputs; const char* which; const char* sentence; };
    // The inputs are picked to land on each side of one. Trimming takes the whole part of
    // proportion times count from each end: 5 x 0.1 gives 0, 10 x 0.1 gives 1, 10 x 0.2 gives 2.
    // Degrees of freedom are (rows - 1)(columns - 1): 1 for the 2 x 2 table, 2 for the 2 x 3 one.
    // The variance row is 10 / 5 = 2, from squared deviations 4, 1, 0, 1, 4 around the mean 3.
    const Case cases[] = {
        {"population_standard_deviation", R"({"x": "85"})", "standard", "The mean of the 1 value 85 is 85;"},
        {"population_standard_deviation", R"({"x": "2, 4"})", "standard", "The mean of the 2 values 2, 4 is 3;"},
        {"population_variance", R"({"x": "1, 2, 3, 4, 5"})", "short", "population variance of the 5 values is 2;"},
        {"mean", R"({"x": "85"})", "short", "The mean of the 1 value is 85: their sum 85 divided by 1."},
        {"mean", R"({"x": "2, 4, 9"})", "standard", "The sum of the 3 values 2, 4, 9 is 15, so the mean is"},
        {"median", R"({"x": "7"})", "short", "The median of the 1 value is 7."},
        {"t_critical_value", R"({"df": "1", "alpha": "0.05", "tails": "two-tailed"})", "short", "critical value of t with 1 degree of freedom"},
        {"t_critical_value", R"({"df": "2", "alpha": "0.05", "tails": "two-tailed"})", "short", "critical value of t with 2 degrees of freedom"},
        {"chi_square_independence", R"({"table": "[[20, 30], [25, 25]]"})", "short", "with 1 degree of freedom,"},
        {"chi_square_independence", R"({"table": "[[20, 30, 10], [25, 25, 15]]"})", "short",
         "with 2 degrees of freedom,"},
        {"binomial_exactly", R"({"n": "1", "k": "1", "p": "0.4"})", "short",
         "The probability of exactly 1 success in 1 trial with"},
        {"binomial_exactly", R"({"n": "10", "k": "3", "p": "0.4"})", "short",
         "The probability of exactly 3 successes in 10 trials with"},
        {"trimmed_mean", R"({"x": "1, 2, 3, 4, 5", "proportion": "0.1"})", "short", "after removing 0 values from"},
        {"trimmed_mean", R"({"x": "1, 2, 3, 4, 5, 6, 7, 8, 9, 10", "proportion": "0.1"})", "short",
         "after removing 1 value from"},
        {"trimmed_mean", R"({"x": "1, 2, 3, 4, 5, 6, 7, 8, 9, 10", "proportion": "0.2"})", "standard",
         "2 values are removed at each end"},
        {"trimmed_mean", R"({"x": "1, 2, 3, 4, 5, 6, 7, 8, 9, 10", "proportion": "0.1"})", "standard",
         "1 value is removed at each end"},
        {"sign_test", R"({"x": "1, -2, -3"})", "short", "Of the 3 non-zero differences, 1 is positive,"},
        {"sign_test", R"({"x": "1, 2, -3"})", "short", "Of the 3 non-zero differences, 2 are positive,"},
        {"poisson_exactly", R"({"lam": "1", "k": "1"})", "short",
         "With a mean of 1 event, the probability of exactly 1 event is"},
        {"k_out_of_n_reliability", R"({"k": "1", "n": "2", "r": "0.9"})", "standard",
         "has 2 identical components, each working with probability 0.9, and it works as long as at least 1 of them "
         "works."},
    };
    for (const Case& c : cases) {
        const std::string text = explained(c.key, c.inputs, c.which);
        EXPECT_NE(text.find(c.sentence), std::string::npos) << c.key << " " << c.inputs << "\n" << text;
    }
}

TEST(ShippedData, DocumentedSolvedFormsSolve) {
    for (const Value& form : model_data().get("forms").items()) {
        EXPECT_TRUE(form.get("q").is_string());
        // For a form with another outcome, just the presence of its question text is checked.
        if (form.get("outcome").as_string() != "SOLVED") continue;
        const std::string_view key = form.get("key").as_string();
        EXPECT_EQ(outcome_of(solve_json(statistics_model(), request(key, form.get("inputs")))), "SOLVED ")
            << form.get("q").as_string();
        // A check has inputs and a question of its own but is solved under the key of the form
        // that holds it.
        for (const Value& check : form.get("checks").items())
            EXPECT_EQ(outcome_of(solve_json(statistics_model(), request(key, check.get("inputs")))), "SOLVED ")
                << check.get("q").as_string();
    }
}

}  // namespace
}  // namespace qv::stats
