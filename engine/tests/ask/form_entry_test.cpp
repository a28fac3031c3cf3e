// Questions about the engine's test model read by their forms: the
// relations of the test model through the driver's ask op, with the
// solved values worked out by hand from the relations' equations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ask/ask.h"
#include "json/json.h"
#include "test_model/test_model.h"

namespace qv {
namespace {

json::Value ask(std::string_view question) {
    json::Value request = json::Value::object();
    request.append("op", "ask");
    request.append("question", question);
    auto reply = json::parse(ask_json(test_model(), request));
    EXPECT_TRUE(reply.ok());
    return reply.ok() ? std::move(reply).value() : json::Value();
}

std::string field(const json::Value& v, std::string_view key) {
    const json::Value* f = v.find(key);
    if (!f) return "<absent>";
    return f->is_string() ? std::string(f->as_string()) : json::write(*f);
}

constexpr double kG = 9.80665;  // the test model's standard gravity

struct Case {
    const char* question;
    const char* outcome;
    const char* capability;  // JSON text of the member
    const char* inputs;      // the request's inputs, JSON text
    const char* target;      // the request's target, JSON text
    double value;            // SOLVED: the answer's value
    const char* message;     // null: not checked
};

TEST(FormEntry, TestModelRelations) {
    const Case cases[] = {
        // F = m a.
        {"What is the force on a 3 kg mass accelerating at 2 m/s^2?", "SOLVED", "newton_second_law",
         R"({"m":"3 kg","a":"2 m/s^2"})", R"("F")", 3.0 * 2.0, nullptr},
        {"What is the mass of a body that a 6 N force accelerates at 2 m/s^2?", "SOLVED", "newton_second_law",
         R"({"F":"6 N","a":"2 m/s^2"})", R"("m")", 6.0 / 2.0, nullptr},
        // W = m g, with g by default, near the earth's surface only.
        {"What is the weight of a 5 kg mass on earth?", "SOLVED", "weight", R"({"m":"5 kg"})", R"("W")", 5.0 * kG,
         nullptr},
        {"What is the weight of a 5 kg mass?", "NEEDS_INPUT", "weight", R"({"m":"5 kg"})", R"("W")", 0.0,
         "This looks like Weight, but the question could not be read completely (the situation 'near earth "
         "surface' is not stated). Check the inputs and solve it from the form."},
        // h = v t - g t^2 / 2; dropped implies a launch speed of 0 m/s.
        {"How high is a ball thrown up at 20 m/s after 2 s?", "SOLVED", "projectile_height",
         R"({"v":"20 m/s","t":"2 s"})", R"("h")", 20.0 * 2.0 - kG * 2.0 * 2.0 / 2.0, nullptr},
        {"How high is an object 2 s after it is dropped?", "SOLVED", "projectile_height", R"({"v":"0.0 m/s","t":"2 s"})",
         R"("h")", -kG * 2.0 * 2.0 / 2.0, nullptr},
        // A = s^2, either way.
        {"What length has a square of area 16 m^2?", "SOLVED", "square_side", R"({"A":"16 m^2"})", R"("s")", 4.0,
         nullptr},
        {"What is the area of a square with a side of 3 m?", "SOLVED", "square_side", R"({"s":"3 m"})", R"("A")", 9.0,
         nullptr},
        // T2 = T1 + dT: two symbols of one kind, told apart by the words of the question.
        {"What is the final temperature if the starting temperature is 300 K and the temperature rise is 20 K?", "SOLVED",
         "heating", R"({"T1":"300 K","dT":"20 K"})", R"("T2")", 320.0, nullptr},
        // N = N0 exp(r), dimensionless.
        {"What is the final amount if the initial amount is 100 and the growth exponent is 0.5?", "SOLVED",
         "exponential_growth", R"({"N0":"100","r":"0.5"})", R"("N")", 100.0 * std::exp(0.5), nullptr},
        // Wording the reader does not read keeps the reading from being solved.
        {"How high is a ball thrown up at 20 m/s after 2 s with air resistance?", "NEEDS_INPUT", "projectile_height",
         R"({"v":"20 m/s","t":"2 s"})", R"("h")", 0.0,
         "This looks like Height of a thrown object, but the question could not be read completely (the wording "
         "'air resistance' is not read by this reader). Check the inputs and solve it from the form."},
        {"How high is a ball thrown downwards at 20 m/s after 2 s?", "NEEDS_INPUT", "projectile_height",
         R"({"v":"20 m/s","t":"2 s"})", R"("h")", 0.0,
         "This looks like Height of a thrown object, but the question could not be read completely (the wording "
         "'downward' is not read by this reader). Check the inputs and solve it from the form."},
        // An asked word the target does not cover; a target without description is named by its symbol.
        {"What force accelerating a 3 kg mass at 2 m/s^2 is needed?", "NEEDS_INPUT", "newton_second_law",
         R"({"m":"3 kg","a":"2 m/s^2"})", R"("F")", 0.0,
         "This looks like Newton's second law, but the question could not be read completely (the asked "
         "'accelerating' is not part of F). Check the inputs and solve it from the form."},
        // Procedures still read their questions; the wording notes reach their readings too.
        {"A 2 kg object moves at 3 m/s. Find its kinetic energy.", "SOLVED", "kinetic_energy",
         R"({"m":"2 kg","v":"3 m/s"})", "null", 0.5 * 2.0 * 3.0 * 3.0, nullptr},
        {"A 2 kg object moves at 3 m/s against air resistance. Find its kinetic energy.", "NEEDS_INPUT", "kinetic_energy",
         R"({"m":"2 kg","v":"3 m/s"})", "null", 0.0,
         "This looks like Kinetic energy, but the question could not be read completely (the wording 'air "
         "resistance' is not read by this reader). Check the inputs and solve it from the form."},
        // Nothing reads it: the notes in the message.
        {"What is the momentum of a thrown ball?", "OUT_OF_SCOPE", "null", "{}", "null", 0.0,
         "No capability of this model reads this question (the asked quantity is not named). Search the "
         "capabilities, or use a documented example."},
    };
    for (const Case& c : cases) {
        const json::Value r = ask(c.question);
        const std::string text = json::write(r);
        EXPECT_EQ(field(r, "outcome"), c.outcome) << c.question << "\n" << text;
        EXPECT_EQ(field(r, "capability"), c.capability) << c.question << "\n" << text;
        const json::Value& request = r.get("request");
        const json::Value& inputs = request.is_object() ? request.get("inputs") : r.get("inputs");
        EXPECT_EQ(json::write(inputs), c.inputs) << c.question << "\n" << text;
        if (request.is_object()) {
            EXPECT_EQ(json::write(request.get("target")), c.target) << c.question << "\n" << text;
        }
        if (c.message) {
            EXPECT_EQ(field(r, "message"), c.message) << c.question << "\n" << text;
        }
        if (std::string_view(c.outcome) == "SOLVED") {
            const json::Value* v = r.get("answer").find("value");
            ASSERT_TRUE(v && v->is_number()) << c.question << "\n" << text;
            EXPECT_NEAR(v->if_number()->to_double(), c.value, 1e-12 * std::fabs(c.value) + 1e-12) << c.question;
        }
    }
}

// The out-of-scope record keeps its key order, and lists the first hits.
TEST(FormEntry, OutOfScopeRecord) {
    const json::Value r = ask("What is the momentum of a thrown ball?");
    std::vector<std::string> keys;
    for (const json::Member& m : r.members()) keys.push_back(m.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"outcome", "capability", "inputs", "target", "message", "alternatives"}));
    ASSERT_GE(r.get("alternatives").size(), 1u);
    EXPECT_EQ(field(r.get("alternatives").at(0), "capability"), "projectile_height");
}

}  // namespace
}  // namespace qv
