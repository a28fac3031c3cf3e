// The form-guided reader: the analysis of a question (wording notes,
// situation tags, stated quantities, the asked quantity and its label) and
// the reading of one formula capability, on the small models of
// form_fixture.h.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/form_guided.h"
#include "form_fixture.h"
#include "search/index.h"
#include "search/tokens.h"

namespace qv {
namespace {

using ask_test::form_model;

std::vector<std::string> sorted(const std::unordered_set<std::string>& s) {
    std::vector<std::string> out(s.begin(), s.end());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> list(const WordSet& s) { return {s.begin(), s.end()}; }

QuestionAnalysis analyse(const Model& m, std::string_view question) {
    const auto tokens = tokenize_question(question);
    return analyse_question(m, tokens);
}

using Strings = std::vector<std::string>;

TEST(FormAnalysis, WordingNotes) {
    struct Case {
        const char* terms;
        const char* question;
        Strings notes;
    };
    const Case cases[] = {
        // A one-word sign phrase of 6 bytes or more is found as the start of a word.
        {R"({"sign": ["temperature"]})", "What is the final speed at higher temperatures?",
         {"the wording 'temperature' is not read by this reader"}},
        // The same phrase under unsupported needs the exact word.
        {R"({"unsupported": ["temperature"]})", "What is the final speed at higher temperatures?", {}},
        {R"({"unsupported": ["temperature"]})", "What is the final speed at this temperature?",
         {"the wording 'temperature' is not read by this reader"}},
        // A sign phrase of 4 bytes only as that word.
        {R"({"sign": ["heat"]})", "What heating gives the final speed?", {}},
        {R"({"refine": ["heat"]})", "What heat gives the final speed?",
         {"the wording 'heat' is not read by this reader"}},
        // Phrases of several words as a run of question words; the note keeps the text as written.
        {R"({"unsupported": ["Air Resistance", "rolling friction"], "refine": ["roughly"]})",
         "What is the final speed with air resistance and friction, roughly?",
         {"the wording 'Air Resistance' is not read by this reader",
          "the wording 'roughly' is not read by this reader"}},
        // Elements that are not texts are skipped; a key of another shape counts as absent.
        {R"({"unsupported": [3, null, "speed"], "sign": "speed", "refine": {"speed": 1}})",
         "What is the final speed?", {"the wording 'speed' is not read by this reader"}},
        // A phrase longer than the question, or without words, is never found.
        {R"({"unsupported": ["what is the final speed now", "", "?"]})", "What is the final speed?", {}},
        // Every bracket group is a list of values.
        {R"({})", "What is the speed for [1, 2] and (3,4)?", {"a list of values", "a list of values"}},
        // Wording notes come first, then the notes of the stated values.
        {R"({"unsupported": ["speed"]})", "What is the speed for [1, 2]?",
         {"the wording 'speed' is not read by this reader", "a list of values"}},
        // A terms value that is not an object has no keys.
        {R"(["speed"])", "What is the speed?", {}},
    };
    for (const Case& c : cases) {
        const Model m = form_model("{}", c.terms);
        EXPECT_EQ(analyse(m, c.question).notes, c.notes) << c.terms << " / " << c.question;
    }
}

TEST(FormAnalysis, SituationTags) {
    struct Case {
        const char* terms;
        const char* question;
        Strings tags;
        Strings notes;
    };
    const char* const kRoleNote = "the wording sets which state a stated quantity belongs to";
    const Case cases[] = {
        {R"({"context": [{"phrase": "in the lab", "tag": "indoor"}, {"phrase": "sunny", "tag": "outdoor"},
                         {"phrase": "lab", "tag": "lab"}]})",
         "What is the weight of a parcel in the lab?", {"indoor", "lab"}, {}},
        // A missing tag is the empty text; an element that is not an object has no phrase.
        {R"({"context": [{"phrase": "parcel"}, "parcel", {"tag": "never"}]})", "What is the weight of a parcel?",
         {""}, {}},
        // Kind tags: a stated quantity of the kind's dimensions, a dimensional kind the model has.
        {R"({"kind_tags": {"mass": "massive", "number": "counted", "unknown": "x", "force": "pushed",
                           "temperature": 7}})",
         "What is the weight of a parcel of 3 kg at 300 K and 4?", {"", "massive"}, {}},
        {R"({"kind_tags": {"mass": "massive"}})", "What is the weight of a parcel?", {}, {}},
        {R"({"kind_tags": ["mass"]})", "What is the weight of a parcel of 3 kg?", {}, {}},
        // Every role-default tag among the tags adds its own note; a non-text element is the empty tag.
        {R"({"context": [{"phrase": "heated", "tag": "warm"}, {"phrase": "cooled", "tag": "cold"}],
             "role_default_tags": ["warm", "cold", "dry"]})",
         "What is the heat when heated and cooled?", {"cold", "warm"}, {kRoleNote, kRoleNote}},
        {R"({"context": [{"phrase": "heated"}], "role_default_tags": [5, "warm"]})", "What is the heat when heated?",
         {""}, {kRoleNote}},
    };
    for (const Case& c : cases) {
        const Model m = form_model("{}", c.terms);
        const QuestionAnalysis a = analyse(m, c.question);
        EXPECT_EQ(sorted(a.tags), c.tags) << c.terms << " / " << c.question;
        EXPECT_EQ(a.notes, c.notes) << c.terms << " / " << c.question;
    }
}

TEST(FormAnalysis, StatedQuantities) {
    const Model m = form_model("{}", "{}");
    struct Case {
        const char* question;
        Strings texts;
    };
    const Case cases[] = {
        {"A car goes 120 m in 8 s. What is its speed?", {"120 m", "8 s"}},
        {"What is the speed at 3 m/s^2 after 4?", {"3 m/s^2", "4"}},
        // The 3 of 10 ^ 3 is an exponent, not a quantity.
        {"What is 10 ^ 3 plus 2 kg?", {"10", "2 kg"}},
        {"What is the speed for [1, 2]?", {}},
    };
    for (const Case& c : cases) {
        const QuestionAnalysis a = analyse(m, c.question);
        Strings texts;
        for (const StatedQuantity& q : a.quantities) texts.push_back(q.text);
        EXPECT_EQ(texts, c.texts) << c.question;
    }
    const QuestionAnalysis a = analyse(m, "A car goes 120 m in 8 s. What is its speed?");
    ASSERT_EQ(a.quantities.size(), 2u);
    EXPECT_EQ(a.quantities[0].dims, dims_of({0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(a.quantities[1].dims, dims_of({0, 0, 1, 0, 0, 0, 0, 0}));
    // Nearest first: goes (normalised to goe) and car at 1.0; "a" is a stop word; "in" after it likewise.
    ASSERT_EQ(a.quantities[0].context.size(), 2u);
    EXPECT_EQ(a.quantities[0].context[0].word, "goe");
    EXPECT_EQ(a.quantities[0].context[0].weight, 1.0f);
    EXPECT_EQ(a.quantities[0].context[1].word, "car");
    EXPECT_EQ(a.quantities[0].context[1].weight, 1.0f);
    const QuestionAnalysis plain = analyse(m, "What is the speed after 4?");
    ASSERT_EQ(plain.quantities.size(), 1u);
    EXPECT_EQ(plain.quantities[0].dims, dims_of({0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(FormAnalysis, AskedLabel) {
    struct Case {
        const char* labels;
        const char* question;
        Strings asked;
        const char* kind;  // null: no label
        const char* role;
        Strings open;
    };
    const Case cases[] = {
        // how leads the asked words, so a label such as how far matches; how itself is a stop word.
        {R"({"how far": ["length", "plain"]})", "How far does the car go in 8 s?", {"far"}, "length", "plain", {}},
        {R"({"how far": ["length", "plain"]})", "Find the far end.", {"far", "end"}, nullptr, nullptr,
         {"end", "far"}},
        // The label with the most words wins, with no conflict.
        {R"({"speed": ["velocity", "plain"], "final speed": ["velocity", "final"]})",
         "What is the final speed of the car?", {"final", "speed"}, "velocity", "final", {}},
        // Two one-word labels naming different pairs: no label.
        {R"({"mass": ["mass", "plain"], "weight": ["force", "plain"]})", "What is the weight mass of the parcel?",
         {"mass", "weight"}, nullptr, nullptr, {"mass", "weight"}},
        // The same pair: no conflict; the label words are those of mass, first in byte order.
        {R"({"mass": ["mass", "plain"], "weight": ["mass", "plain"]})", "What is the weight mass of the parcel?",
         {"mass", "weight"}, "mass", "plain", {"weight"}},
        // A longer match after a conflict clears it.
        {R"({"mass": ["mass", "plain"], "weight": ["force", "plain"], "weight mass": ["energy", "plain"]})",
         "What is the weight mass of the parcel?", {"mass", "weight"}, "energy", "plain", {}},
        // Hyphenated asked words are split; the label phrase is read the same way.
        {R"({"stopping-distance": ["length", "plain"]})", "What is the stopping-distance of the car?",
         {"distance", "stopping"}, "length", "plain", {}},
        // No asked quantity, and a label that matches only outside the asked clause.
        {R"({"speed": ["velocity", "plain"]})", "Is the speed above 3 m/s?", {}, nullptr, nullptr, {}},
        {R"({"speed": ["velocity", "plain"]})", "At a speed of 3 m/s, what is the time taken?", {"time", "taken"},
         nullptr, nullptr, {"taken", "time"}},
    };
    for (const Case& c : cases) {
        const Model m = form_model(c.labels, "{}");
        const QuestionAnalysis a = analyse(m, c.question);
        Strings asked = list(a.asked_words);
        Strings want = c.asked;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(asked, want) << c.question;
        ASSERT_EQ(a.asked_label.has_value(), c.kind != nullptr) << c.question;
        if (c.kind) {
            EXPECT_EQ(a.asked_label->first, c.kind) << c.question;
            EXPECT_EQ(a.asked_label->second, c.role) << c.question;
        }
        EXPECT_EQ(a.open_asked_words, c.open) << c.question;
    }
}

// The readings of read_with_form over hand-made hit lists.
std::vector<DocumentScore> hits(const SearchIndex& index, const Strings& keys) {
    std::vector<DocumentScore> out;
    float score = 10.0f;
    for (const std::string& k : keys) {
        for (std::size_t d = 0; d < index.documents.size(); ++d)
            if (index.documents[d].key == k) out.push_back(DocumentScore{d, score});
        score -= 0.1f;
    }
    return out;
}

TEST(ReadWithForm, NotesAndHitOrder) {
    // Empty terms and labels: no reading, the one note.
    {
        const Model m = form_model("{}", "{}");
        const SearchIndex index = build_index(m);
        const auto tokens = tokenize_question("What is the speed of a car that goes 100 m in 5 s?");
        const FormReadings r = read_with_form(m, index, tokens, hits(index, {"car_speed", "car_motion"}));
        EXPECT_TRUE(r.readings.empty());
        EXPECT_EQ(r.notes, Strings{"the asked quantity is not named"});
    }
    // Readings in hit order with the hit's score; the unnamed note never reaches a reading.
    {
        const Model m = form_model(R"({"speed": ["velocity", "plain"]})", R"({"unsupported": ["car"]})");
        const SearchIndex index = build_index(m);
        const auto tokens = tokenize_question("What is the speed of a car that goes 100 m in 5 s?");
        const FormReadings r = read_with_form(m, index, tokens, hits(index, {"parcel_weight", "car_speed", "car_motion"}));
        ASSERT_EQ(r.readings.size(), 1u);  // car_motion cannot tell v1 from v2
        EXPECT_EQ(r.readings[0].key, "car_speed");
        EXPECT_FLOAT_EQ(r.readings[0].score, 9.9f);
        EXPECT_EQ(r.readings[0].own_score, 0.0f);
        EXPECT_EQ(r.notes, Strings{"the wording 'car' is not read by this reader"});
    }
    // Forty-five hits whose first forty are not formulas: the 41st formula is never read.
    {
        Model m = form_model(R"({"speed": ["velocity", "plain"]})", "{}");
        for (int i = 0; i < 44; ++i) {
            Procedure p;
            p.key = "filler_" + std::to_string(100 + i);
            p.name = "Filler";
            m.pack.procedures.push_back(p);
        }
        const SearchIndex index = build_index(m);
        const auto tokens = tokenize_question("What is the speed of a car that goes 100 m in 5 s?");
        Strings keys;
        for (int i = 0; i < 40; ++i) keys.push_back("filler_" + std::to_string(100 + i));
        keys.push_back("car_speed");
        for (int i = 40; i < 44; ++i) keys.push_back("filler_" + std::to_string(100 + i));
        ASSERT_EQ(hits(index, keys).size(), 45u);
        EXPECT_TRUE(read_with_form(m, index, tokens, hits(index, keys)).readings.empty());
        keys.erase(keys.begin());  // now the formula is the 40th hit
        EXPECT_EQ(read_with_form(m, index, tokens, hits(index, keys)).readings.size(), 1u);
    }
}

struct FormulaCase {
    const char* labels;
    const char* terms;
    const char* key;
    const char* question;
    bool read;                 // a reading results
    const char* target;        // when read
    std::vector<std::pair<std::string, std::string>> inputs;
    Strings needs;
    Strings doubts;
};

void check_formula(const FormulaCase& c) {
    const Model m = form_model(c.labels, c.terms);
    const SearchIndex index = build_index(m);
    const auto tokens = tokenize_question(c.question);
    const QuestionAnalysis a = analyse_question(m, tokens);
    const Formula* f = find_formula(m.pack, c.key);
    ASSERT_NE(f, nullptr) << c.key;
    const std::optional<Reading> r = read_formula(m, index, a, *f, 2.5f);
    ASSERT_EQ(r.has_value(), c.read) << c.key << " / " << c.question;
    if (!r) return;
    EXPECT_EQ(r->key, c.key);
    EXPECT_EQ(r->target.value_or("<none>"), c.target) << c.question;
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const NamedInput& in : r->inputs) {
        ASSERT_TRUE(in.value.is_text()) << in.symbol;
        inputs.emplace_back(in.symbol, std::get<std::string>(in.value.v));
    }
    EXPECT_EQ(inputs, c.inputs) << c.question;
    EXPECT_EQ(r->needs, c.needs) << c.question;
    EXPECT_EQ(r->doubts, c.doubts) << c.question;
    EXPECT_EQ(r->unread, 0u);
    EXPECT_FLOAT_EQ(r->score, 2.5f);
    EXPECT_EQ(r->own_score, 0.0f);
}

TEST(ReadFormula, Target) {
    const char* speed = R"({"speed": ["velocity", "plain"]})";
    const FormulaCase cases[] = {
        // A plain label accepts the roles initial and final; the description decides.
        {speed, "{}", "car_motion", "What is the final speed of a car that accelerates at 2 m/s^2 for 4 s?", true,
         "v2", {{"a", "2 m/s^2"}, {"t", "4 s"}}, {"v1"}, {}},
        {speed, "{}", "car_motion", "What is the initial speed of a car that accelerates at 2 m/s^2 for 4 s?", true,
         "v1", {{"a", "2 m/s^2"}, {"t", "4 s"}}, {"v2"}, {}},
        // Equal shares, or no shared word: no reading.
        {speed, "{}", "car_motion", "What is the speed of the car after 4 s?", false, nullptr, {}, {}, {}},
        {R"({"velocity": ["velocity", "plain"]})", "{}", "car_motion", "What is the velocity after 4 s?", false,
         nullptr, {}, {}, {}},
        // A label with a role takes only that role.
        {R"({"final speed": ["velocity", "final"]})", "{}", "car_motion", "What is the final speed after 4 s?", true,
         "v2", {{"t", "4 s"}}, {"v1", "a"}, {}},
        // A single candidate is the target even when its description shares no asked word.
        {R"({"velocity": ["velocity", "plain"]})", "{}", "car_speed", "What is the velocity over 100 m in 5 s?", true,
         "v", {{"d", "100 m"}, {"t", "5 s"}}, {}, {}},
        // No symbol of the label's kind.
        {speed, "{}", "parcel_weight", "What is the speed of the parcel?", false, nullptr, {}, {}, {}},
        // No asked label at all.
        {"{}", "{}", "car_speed", "What is the speed of a car that goes 100 m in 5 s?", false, nullptr, {}, {}, {}},
    };
    for (const FormulaCase& c : cases) check_formula(c);
}

TEST(ReadFormula, SituationsAndDefaults) {
    const char* heat = R"({"heat": ["energy", "plain"], "weight": ["force", "plain"]})";
    const char* rooms = R"({"context": [{"phrase": "insulated", "tag": "insulated"},
                                        {"phrase": "flows", "tag": "heat_flow"},
                                        {"phrase": "indoors", "tag": "indoor"}]})";
    const FormulaCase cases[] = {
        // A requires tag the question does not set: a doubt, underscores as blanks; the reading stays.
        {heat, rooms, "heat_conduction", "What is the heat for 2 kg warmed by 5 K?", true, "Q", {{"m", "2 kg"}, {"dT", "5 K"}},
         {}, {"the situation 'heat flow' is not stated"}},
        {heat, rooms, "heat_conduction", "What is the heat that flows into 2 kg to warm it by 5 K?", true, "Q",
         {{"m", "2 kg"}, {"dT", "5 K"}}, {}, {}},
        // An excluded tag removes the reading, requires doubt or not.
        {heat, rooms, "heat_conduction", "What is the heat for 2 kg warmed by 5 K when insulated?", false, nullptr, {}, {}, {}},
        // A default without unless: never needed. A default unless indoor: needed only indoors.
        {heat, rooms, "parcel_weight", "What is the weight of a 3 kg parcel?", true, "W", {{"m", "3 kg"}}, {}, {}},
        {heat, rooms, "parcel_weight", "What is the weight of a 3 kg parcel indoors?", true, "W", {{"m", "3 kg"}},
         {"g"}, {}},
        // No number: every other symbol without a default is needed.
        {heat, rooms, "heat_conduction", "What is the heat when it flows?", true, "Q", {}, {"m", "dT"}, {}},
    };
    for (const FormulaCase& c : cases) check_formula(c);
}

TEST(ReadFormula, Placement) {
    const char* labels = R"({"speed": ["velocity", "plain"], "distance": ["length", "plain"],
                             "weight": ["force", "plain"]})";
    const FormulaCase cases[] = {
        // A number whose unit fits no other symbol stays open: no reading.
        {labels, "{}", "car_speed", "What is the speed of a 5 kg car?", false, nullptr, {}, {}, {}},
        {labels, "{}", "car_speed", "What is the speed of a car that goes 100 m in 5?", false, nullptr, {}, {}, {}},
        // A number without unit fits the dimensionless kind.
        {R"({"heat": ["energy", "plain"]})", R"({"context": [{"phrase": "flows", "tag": "heat_flow"}]})",
         "heat_conduction", "What is the heat that flows into 2 kg to warm it by 5 K with a specific heat of 900?", true, "Q",
         {{"m", "2 kg"}, {"dT", "5 K"}, {"c", "900"}}, {}, {}},
        // Two values that fit one symbol equally: its column is blocked and both stay open.
        {labels, "{}", "car_speed", "What is the speed of a car that goes 100 m and then 50 m in 5 s?", false,
         nullptr, {}, {}, {}},
    };
    for (const FormulaCase& c : cases) check_formula(c);
}

TEST(ReadFormula, ImpliedValues) {
    const char* labels = R"({"final speed": ["velocity", "final"]})";
    const FormulaCase cases[] = {
        // A whole number through float_repr gains ".0"; the unit follows after a blank.
        {labels, R"({"implied": [{"phrase": "from rest", "kind": "velocity", "role": "initial", "value": 3, "unit": "m"}]})",
         "car_motion", "What is the final speed from rest after 4 s?", true, "v2", {{"v1", "3.0 m"}, {"t", "4 s"}},
         {"a"}, {}},
        // Without a unit: the number and one blank.
        {labels, R"({"implied": [{"phrase": "from rest", "kind": "velocity", "role": "initial", "value": 0.5}]})",
         "car_motion", "What is the final speed from rest after 4 s?", true, "v2", {{"v1", "0.5 "}, {"t", "4 s"}},
         {"a"}, {}},
        // A missing role is plain, which is no wildcard here; a phrase not in the question fills nothing.
        {labels, R"({"implied": [{"phrase": "from rest", "kind": "velocity", "value": 0, "unit": "m/s"},
                                 {"phrase": "at noon", "kind": "time", "value": 1, "unit": "s"}]})",
         "car_motion", "What is the final speed from rest after 4 s?", true, "v2", {{"t", "4 s"}}, {"v1", "a"}, {}},
        // A symbol already placed is passed over; each element fills at most one symbol.
        {labels, R"({"implied": [{"phrase": "rest", "kind": "time", "role": "plain", "value": 9, "unit": "s"},
                                 {"phrase": "rest", "kind": "acceleration", "role": "plain", "value": 1e20,
                                  "unit": "m/s^2"},
                                 {"phrase": "rest", "kind": "acceleration", "role": "plain", "value": 2}]})",
         "car_motion", "What is the final speed from rest after 4 s?", true, "v2",
         {{"a", "1e+20 m/s^2"}, {"t", "4 s"}}, {"v1"}, {}},
        // A value that is not a number reads as NaN.
        {labels, R"({"implied": [{"phrase": "rest", "kind": "time", "role": "plain", "value": "4"}]})",
         "car_motion", "What is the final speed from rest?", true, "v2", {{"t", "nan "}}, {"v1", "a"}, {}},
    };
    for (const FormulaCase& c : cases) check_formula(c);
}

TEST(ReadFormula, AskedWordsAndNotes) {
    const char* speed = R"({"speed": ["velocity", "plain"]})";
    const FormulaCase cases[] = {
        // car is part of the description, vehicle is not: one doubt.
        {speed, "{}", "car_speed", "What is the car vehicle speed over 100 m in 5 s?", true, "v",
         {{"d", "100 m"}, {"t", "5 s"}}, {}, {"the asked 'vehicle' is not part of speed of the car"}},
        // Generic data words and the parts of the kind and role are covered; only the first uncovered word counts.
        {speed, "{}", "car_speed", "What is the sample velocity zebra yak speed over 100 m in 5 s?", true, "v",
         {{"d", "100 m"}, {"t", "5 s"}}, {}, {"the asked 'yak' is not part of speed of the car"}},
        {R"({"final speed": ["velocity", "final"]})", "{}", "car_motion",
         "What is the velocity final speed after 4 s?", true, "v2", {{"t", "4 s"}}, {"v1", "a"}, {}},
        // The notes of the analysis follow the situation doubts.
        {speed, R"({"unsupported": ["wind"]})", "car_speed", "What is the speed over 100 m in 5 s in wind [1, 2]?",
         true, "v", {{"d", "100 m"}, {"t", "5 s"}}, {},
         {"the wording 'wind' is not read by this reader", "a list of values"}},
    };
    for (const FormulaCase& c : cases) check_formula(c);
}

}  // namespace
}  // namespace qv
