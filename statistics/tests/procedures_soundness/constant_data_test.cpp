// Constant data and data that are constant but for the last bit: every
// capability either answers soundly or refuses with a message, and the
// correctly rounded mean makes the deviations of equal values exactly zero.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../json_answer.h"
#include "json/json.h"

namespace qv::stats {
namespace {

using namespace testing;

// Sends lists with no spread, or with a spread of one bit, through the engine's JSON entry and
// checks what comes back. Two tables pin down exact answers and exact refusal messages for chosen
// inputs. The sweep then reads the capability files, rewrites the lists of each worked example in
// four ways and passes every answer to check_sound, which knows only general bounds. All requests
// are built here: the inputs are spliced in as they stand, so they must already be the text of a
// JSON object, either a literal from a table or the output of json::write.
std::string request(const std::string& key, const std::string& inputs) {
    return R"({"key":")" + key + R"(","inputs":)" + inputs + "}";
}

// Anything that is not a number becomes NaN, which equals nothing, so a missing or non-numeric
// output fails the equality check instead of passing as 0.
double number(const json::Value& v) { return v.is_number() ? v.if_number()->to_double() : NAN; }

// ---- The cases of the report, each with its sound answer ----

TEST(ConstantData, EqualValuesHaveTheirOwnMeanAndNoSpread) {
    // With no spread, a standard deviation or standard error is 0 and a mean is the repeated value
    // itself, whatever the weights or frequencies. The lower confidence limit is 0.1 for the same
    // reason: the half-width is a multiple of a zero standard error.
    const struct {
        const char* key;
        const char* inputs;
        const char* symbol;
        double expected;
    } cases[] = {
        {"mean", R"({"x":"0.7, 0.7, 0.7"})", "mean", 0.7},
        {"mean", R"({"x":"0.1, 0.1, 0.1, 0.1, 0.1, 0.1"})", "mean", 0.1},
        {"sample_standard_deviation", R"({"x":"0.1, 0.1, 0.1, 0.1, 0.1, 0.1"})", "standard_deviation", 0.0},
        {"population_variance", R"({"x":"0.1, 0.1, 0.1, 0.1, 0.1, 0.1"})", "variance", 0.0},
        {"standard_error_of_mean", R"({"x":"0.3, 0.3, 0.3, 0.3, 0.3"})", "standard_error", 0.0},
        {"mean_absolute_deviation", R"({"x":"0.1, 0.1, 0.1"})", "mean_absolute_deviation", 0.0},
        {"weighted_mean", R"({"x":"0.1, 0.1, 0.1","w":"0.3, 0.7, 1.1"})", "weighted_mean", 0.1},
        {"frequency_table_statistics", R"({"x":"0.1, 0.1","f":"3, 7"})", "mean", 0.1},
        {"frequency_table_statistics", R"({"x":"0.1, 0.1","f":"3, 7"})", "sample_standard_deviation", 0.0},
        {"ci_mean_t", R"({"x":"0.1, 0.1, 0.1, 0.1","confidence":"0.95"})", "lower", 0.1},
        // An exact sum: a float running sum would lose the 1.0.
        {"mean", R"({"x":"1e16, 1.0, -1e16"})", "mean", 1.0 / 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.inputs);
        json::Value a = answer(request(c.key, c.inputs));
        ASSERT_EQ(outcome(a), "SOLVED");
        // The comparison is exact on purpose: a tolerance would hide the last-bit error of a
        // rounded mean, which is what these rows look for.
        EXPECT_EQ(number(output(a, c.symbol)), c.expected);
    }
}

// One row per capability that divides by a spread: constant data are refused
// with a message that names the input and says its values are constant.
TEST(ConstantData, RefusedWhereAResultDividesByTheSpread) {
    // Not every row is a plainly constant list. In the cronbach_alpha row the items vary, but each
    // row sums to 3, so the total scores do not. In the second randomized_block_anova row the
    // blocks differ, yet they explain all the variation and leave no residual. The
    // spearman_correlation and kendall_tau rows differ only in the last bit of one value, and the
    // expected message still calls the variable constant.
    const struct {
        const char* key;
        const char* inputs;
        const char* message;
    } cases[] = {
        {"t_test_one_sample", R"({"x":"0.1, 0.1, 0.1, 0.1, 0.1, 0.1","mu0":"0.1"})",
         "the values of x are constant: the t statistic is undefined"},
        {"t_test_one_sample", R"({"x":"0.1, 0.1, 0.1, 0.1, 0.1, 0.1","mu0":"0"})",
         "the values of x are constant: the t statistic is undefined"},
        {"welch_t_test", R"({"x":"0.1, 0.1, 0.1, 0.1, 0.1, 0.1","y":"0.3, 0.3, 0.3, 0.3, 0.3"})",
         "the values of x and of y are constant: the t statistic is undefined"},
        {"t_test_two_sample_pooled", R"({"x":"0.1, 0.1, 0.1, 0.1, 0.1, 0.1","y":"0.3, 0.3, 0.3, 0.3, 0.3"})",
         "the values of x and of y are constant: the t statistic is undefined"},
        {"ci_two_means", R"({"x":"0.1, 0.1, 0.1","y":"0.3, 0.3, 0.3","confidence":"0.95","variance":"welch"})",
         "the values of x and of y are constant: the t statistic is undefined"},
        {"paired_t_test", R"({"x":"0.3, 0.3, 0.3, 0.3, 0.3","y":"0.1, 0.1, 0.1, 0.1, 0.1"})",
         "the values of the differences x - y are constant: the t statistic is undefined"},
        {"one_way_anova", R"({"g1":"0.1, 0.1, 0.1","g2":"0.3, 0.3, 0.3"})",
         "the values of each group are constant: the F statistic is undefined"},
        {"levene_test", R"({"g1":"0.1, 0.1, 0.1","g2":"0.3, 0.3, 0.3","center":"mean"})",
         "the values of the absolute deviations within each group are constant: the W statistic is undefined"},
        {"randomized_block_anova", R"({"data":"[[0.1, 0.1, 0.1], [0.1, 0.1, 0.1], [0.1, 0.1, 0.1]]"})",
         "the values of the data table are constant: the F statistics are undefined"},
        {"randomized_block_anova", R"({"data":"[[0.1, 0.1, 0.1], [0.2, 0.2, 0.2], [0.1, 0.1, 0.1]]"})",
         "there is no residual variation"},
        {"bartlett_test", R"({"g1":"0.1, 0.1, 0.1","g2":"1, 2, 4"})",
         "the values of a group are constant: Bartlett's statistic is undefined"},
        {"f_test_variances", R"({"x":"0.1, 0.1, 0.1","y":"1, 2, 4"})",
         "the values of x are constant: the F statistic is undefined"},
        {"skewness_kurtosis", R"({"x":"0.1, 0.1, 0.1, 0.1, 0.1, 0.1"})",
         "the values of x are constant: skewness and kurtosis are undefined"},
        {"cohens_d", R"({"x":"0.1, 0.1, 0.1","y":"0.2, 0.2, 0.2"})",
         "the values of x and of y are constant: Cohen's d is undefined"},
        {"cronbach_alpha", R"({"data":"[[1, 2], [2, 1], [0.5, 2.5]]"})",
         "the values of the total scores are constant: alpha is undefined"},
        {"simple_linear_regression", R"({"x":"1, 2, 3","y":"5, 5, 5"})",
         "the values of y are constant: the correlation and the p-value are undefined"},
        {"simple_linear_regression", R"({"x":"0.1, 0.1, 0.1","y":"1, 2, 3"})",
         "the values of x are constant: the slope is undefined"},
        {"regression_prediction", R"({"x":"0.1, 0.1, 0.1","y":"1, 2, 3","x0":"1"})",
         "the values of x are constant: the slope is undefined"},
        {"multiple_linear_regression", R"({"X":"[[1, 2], [2, 1], [3, 5], [4, 3]]","y":"0.1, 0.1, 0.1, 0.1"})",
         "the values of y are constant: r squared is undefined"},
        {"pearson_correlation", R"({"x":"0.1, 0.1, 0.1","y":"1, 2, 3"})",
         "a variable is constant: the correlation is undefined"},
        {"spearman_correlation", R"({"x":"10, 10, 10, 10, 10.000000000000002","y":"1, 2, 3, 4, 5"})",
         "a variable is constant: the correlation is undefined"},
        {"kendall_tau", R"({"x":"1, 2, 3, 4","y":"0.1, 0.1, 0.1, 0.10000000000000002"})",
         "a variable is constant: Kendall's tau is undefined"},
        {"mann_whitney_u", R"({"x":"0.1, 0.1, 0.1","y":"0.1, 0.1"})",
         "the values of x and of y are constant: the U statistic is undefined"},
        {"kruskal_wallis", R"({"g1":"0.1, 0.1, 0.1","g2":"0.1, 0.1"})",
         "the values of every group are constant: the H statistic is undefined"},
        {"friedman_test", R"({"data":"[[0.1, 0.1, 0.1], [2, 2, 2]]"})",
         "the values of every block are constant: the statistic is undefined"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.inputs);
        std::string got = outcome(answer(request(c.key, c.inputs)));
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        // The message is then looked for anywhere in the text, which lets a row quote just part of
        // it.
        EXPECT_EQ(got.rfind("INVALID_INPUT ", 0), 0u) << got;
        EXPECT_NE(got.find(c.message), std::string::npos) << got;
    }
}

// ---- The sweep over every capability's worked example ----

std::string shortest(double x) {
    // The shortest form that reads back as the same double is needed here: a fixed number of
    // digits could merge 0.1 with its neighbour 0.10000000000000002. to_chars writes no
    // terminating zero, so the string is ended by the returned pointer.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, r.ptr);
}

// The text of a list or table input with every number replaced: all by
// `value`, the last one by `last`.
std::string replaced(const std::string& text, double value, double last) {
    // Only the numbers are matched, so commas, spaces and the brackets of a matrix survive and the
    // shape of the input is kept.
    static const std::regex number_re(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    std::vector<std::pair<size_t, size_t>> spans;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number_re); it != std::sregex_iterator(); ++it)
        spans.emplace_back(static_cast<size_t>(it->position()), static_cast<size_t>(it->length()));
    std::string out = text;
    // Replacing from right to left keeps the recorded positions valid, because a new number may
    // differ in length from the old one. For example "1, 2, 4" with value 1 and last
    // 1.0000000000000002 becomes "1, 1, 1.0000000000000002". Text without numbers comes back
    // unchanged.
    for (size_t i = spans.size(); i-- > 0;)
        out.replace(spans[i].first, spans[i].second, shortest(i + 1 == spans.size() ? last : value));
    return out;
}

// Falls back to 1.0 when the text holds no number.
double first_number(const std::string& text) {
    static const std::regex number_re(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    std::smatch m;
    return std::regex_search(text, m, number_re) ? std::stod(m.str()) : 1.0;
}

// The sample variance is the numerator of this statistic, not its divisor: a
// variance of zero is soundly far below any sigma0 > 0, and a p-value of 0
// says so.
bool spread_in_numerator(const std::string& key) { return key == "chi_square_variance_test"; }

// Matches "p_value" anywhere in the symbol, or a symbol that begins with "p_".
bool is_p_value(const std::string& symbol) {
    return symbol.find("p_value") != std::string::npos || symbol.rfind("p_", 0) == 0;
}

// Every number of a solved answer stays below 1e15 in magnitude and every
// p-value at or above 1e-15; a refusal carries a message.
void check_sound(const json::Value& a, const std::string& what, bool p_values_may_vanish) {
    const std::string o(a.get("outcome").as_string());
    if (o == "INVALID_INPUT") {
        EXPECT_FALSE(a.get("message").as_string().empty()) << what;
        return;
    }
    ASSERT_EQ(o, "SOLVED") << what << ": " << json::write(a);
    const json::Value* values = a.find("values");
    ASSERT_TRUE(values != nullptr && values->is_array()) << what;
    for (const json::Value& v : values->items()) {
        const std::string symbol(v.at(0).as_string());
        // A work list that flattens nested arrays: items are appended while the loop runs, so it
        // must go by index, as push_back can invalidate iterators. The stored pointers refer to
        // values inside the answer and are unaffected when the vector grows.
        std::vector<const json::Value*> numbers{&v.at(1)};
        for (size_t i = 0; i < numbers.size(); ++i) {
            const json::Value* x = numbers[i];
            if (x->is_array()) {
                for (const json::Value& item : x->items()) numbers.push_back(&item);
                continue;
            }
            // Nulls, strings and other non-numbers are passed over without a check.
            if (!x->is_number()) continue;
            const double d = x->if_number()->to_double();
            // A deviation that should be zero but is left at about 1e-17 makes a quotient explode,
            // and this bound catches it. Infinity and NaN fail it as well.
            EXPECT_LE(std::fabs(d), 1e15) << what << ": " << symbol << " = " << d;
            // The same rounding residue in a divisor drives a p-value towards 0. The exemption
            // lifts only this lower bound; the magnitude limit above still holds.
            if (is_p_value(symbol) && !p_values_may_vanish) {
                EXPECT_GE(d, 1e-15) << what << ": " << symbol << " = " << d;
            }
        }
    }
}

std::filesystem::path capability_folder() {
    // The capability data are found relative to the test data folder, three levels up, so the
    // sweep depends on that directory layout.
    return std::filesystem::path(QV_TEST_DATA) / ".." / ".." / ".." / "data" / "capabilities";
}

// Walks one folder per topic and one JSON file per capability, so a newly added capability is
// swept without a change here, provided its example contains a vector or matrix input.
TEST(ConstantData, SweepOverEveryWorkedExample) {
    size_t swept = 0;
    for (const auto& topic : std::filesystem::directory_iterator(capability_folder())) {
        for (const auto& file : std::filesystem::directory_iterator(topic.path())) {
            std::ifstream in(file.path());
            std::stringstream s;
            s << in.rdbuf();
            json::ParseResult parsed = json::parse(s.str());
            ASSERT_TRUE(parsed.ok()) << file.path();
            const json::Value& cap = parsed.value();
            const std::string key(cap.get("key").as_string());
            std::vector<std::string> lists;
            for (const json::Value& input : cap.get("inputs").items()) {
                // An input may state its type under either name; "type" wins when both are
                // present.
                const json::Value* kind = input.find("type");
                if (kind == nullptr) kind = input.find("kind");
                if (kind != nullptr && kind->is_string() &&
                    (kind->as_string() == "vector" || kind->as_string() == "matrix"))
                    lists.emplace_back(input.get("symbol").as_string());
            }
            const json::Value& example = cap.get("example");
            bool has_list = false;
            for (const std::string& l : lists) has_list = has_list || example.find(l) != nullptr;
            // Without a list in the example there is nothing to make constant, so the capability
            // is not counted as swept.
            if (!has_list) continue;
            ++swept;
            // Each list by its own first value, and by 0.1 (whose mean a
            // rounded sum gets wrong); each again with the last value one
            // bit above the rest.
            for (int variant = 0; variant < 4; ++variant) {
                json::Value inputs = json::Value::object();
                for (const auto& [name, value] : example.members()) {
                    // A string is taken without its quotes, any other value as its JSON text.
                    // Either way the request carries it as a string.
                    std::string text = value.is_string() ? std::string(value.as_string()) : json::write(value);
                    bool is_list = false;
                    for (const std::string& l : lists) is_list = is_list || l == name;
                    if (is_list) {
                        // Even variants use the example's own first number and odd ones 0.1;
                        // variants 0 and 1 are fully constant, 2 and 3 raise the last value. For a
                        // list starting with 5, variant 2 gives 5 throughout and 5.000000000000001
                        // at the end. Inputs that are not lists keep their example values.
                        const double c = variant % 2 == 0 ? first_number(text) : 0.1;
                        const double last = variant < 2 ? c : std::nextafter(c, INFINITY);
                        text = replaced(text, c, last);
                    }
                    inputs.set(name, json::Value(text));
                }
                const std::string req = request(key, json::write(inputs));
                check_sound(answer(req), req, spread_in_numerator(key));
            }
        }
    }
    // Guards against an empty pass: if the files were no longer recognised as having list inputs,
    // the loops would check nothing and still succeed.
    EXPECT_GT(swept, 60u);
}

}  // namespace
}  // namespace qv::stats
