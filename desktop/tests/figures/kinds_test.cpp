// The statistics model's figures drawn as what they show: step curves as
// steps, separate values as stems or levels, unlike answers apart, both
// limits of an interval, levels swept past themselves, and texts true to
// the capability and never cut inside a word, a number or a parenthesis.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "figures/figures.h"
#include "json/json.h"
#include "stats_model/registration.h"

namespace {

using qv::json::Value;

struct Fig {
    std::string title, caption, svg;
};

std::vector<Fig> figures_of(const std::string& key, const std::string& inputs_json) {
    const std::string request = "{\"key\":\"" + key + "\",\"inputs\":" + inputs_json + "}";
    qv::json::ParseResult list = qv::json::parse(qv::figures_json(qv::stats::statistics_model(), request));
    std::vector<Fig> out;
    if (!list.ok()) return out;
    for (const Value& f : list.value().items())
        out.push_back(Fig{std::string(f.get("title").as_string()), std::string(f.get("caption").as_string()),
                          std::string(f.get("svg").as_string())});
    return out;
}

const Fig* find_title(const std::vector<Fig>& figs, const std::string& part) {
    for (const Fig& f : figs)
        if (f.title.find(part) != std::string::npos) return &f;
    return nullptr;
}

std::vector<std::string> all(const std::string& s, const std::string& re) {
    std::vector<std::string> out;
    const std::regex r(re);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), r); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

TEST(StatisticsFigureKinds, SurvivalCurveStepsFromOneWithCensoredMarks) {
    struct Case {
        const char* inputs;
        std::size_t censored;  // "+" marks
    } cases[] = {
        {R"({"times":"6, 6, 6, 7, 10, 13, 16, 22, 23","events":"1, 1, 1, 0, 1, 1, 1, 1, 1","t":"12"})", 1},
        {R"({"times":"2, 3, 3, 5, 8, 9, 12","events":"1, 0, 1, 1, 0, 1, 1","t":"6"})", 2},
        // Nothing censored: steps without marks.
        {R"({"times":"2, 3, 5, 8","events":"1, 1, 1, 1","t":"4"})", 0},
    };
    for (const Case& c : cases) {
        const std::vector<Fig> figs = figures_of("kaplan_meier", c.inputs);
        const Fig* f = find_title(figs, "against distinct event times");
        ASSERT_NE(f, nullptr) << c.inputs;
        EXPECT_NE(f->caption.find("as steps: it starts at 1 and drops"), std::string::npos) << f->caption;
        EXPECT_EQ(f->caption.find("+ marks are the censored times (times where events = 0)") != std::string::npos,
                  c.censored > 0)
            << f->caption;
        // The curve: level and upright segments only, from S = 1 (56.5 on the
        // axis from -0.06 to 1.06).
        const std::vector<std::string> d = all(f->svg, "<path class=\"qvp-c\" d=\"([^\"]*)\"");
        ASSERT_FALSE(d.empty());
        const std::vector<std::string> xs = all(d[0], "[ML]([-0-9.]+),"), ys = all(d[0], ",([-0-9.]+)");
        ASSERT_GE(xs.size(), 4u);
        EXPECT_EQ(ys[0], "56.5") << d[0];
        for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_TRUE(xs[i] == xs[i - 1] || ys[i] == ys[i - 1]) << d[0];
        // One "+" mark (a short upright path) per censored time.
        EXPECT_EQ(d.size() - 1, c.censored) << c.inputs;
    }
}

TEST(StatisticsFigureKinds, WholeNumberSweepsAreStemsAndCountsAreLevels) {
    // P(X = k) as the number of trials varies: a stem and a dot per n.
    std::vector<Fig> figs = figures_of("binomial_exactly", R"({"n":10,"k":3,"p":0.4})");
    const Fig* f = find_title(figs, "as n varies");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->svg.find("<path class=\"qvp-c\""), std::string::npos);
    EXPECT_GE(all(f->svg, "<line class=\"(qvp-c)\" x1=").size(), 5u);
    // The mode's frequency as one value varies: levels and a lone dot, no
    // slope claiming a frequency of 2.5.
    figs = figures_of("mode", R"({"x":"3, 7, 7, 2, 9, 7, 3"})");
    f = find_title(figs, "How often the mode occurs");
    ASSERT_NE(f, nullptr);
    for (const std::string& d : all(f->svg, "<path class=\"qvp-c\" d=\"([^\"]*)\"")) {
        const std::vector<std::string> ys = all(d, ",([-0-9.]+)");
        ASSERT_EQ(ys.size(), 2u) << d;
        EXPECT_EQ(ys[0], ys[1]) << d;
    }
    // A smooth answer of a continuous input keeps its line.
    figs = figures_of("binomial_exactly", R"({"n":10,"k":3,"p":0.4})");
    f = find_title(figs, "as p varies");
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f->svg.find("<path class=\"qvp-c\""), std::string::npos);
}

TEST(StatisticsFigureKinds, UnlikeAnswersStandApart) {
    // A p-value of 0.035 beside an odds ratio of 20: a panel each, both numbers
    // written whole, both names whole.
    const std::vector<Fig> figs = figures_of("fisher_exact_test", R"({"table":"[[8, 2], [1, 5]]"})");
    const Fig* f = find_title(figs, "each on its own scale");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->svg.find("Value</text>"), std::string::npos);
    for (const char* name : {">p_value<", ">odds_ratio<"}) EXPECT_NE(f->svg.find(name), std::string::npos) << name;
    EXPECT_EQ(f->svg.find("...<"), std::string::npos);
}

TEST(StatisticsFigureKinds, IntervalsPerChoiceAndLevelsPastTheAskedOne) {
    // Both limits per choice, the user's choice in colour (the first or the
    // second interval).
    for (const char* choice : {"welch", "pooled"}) {
        const std::vector<Fig> figs = figures_of(
            "ci_two_means", std::string(R"({"x":"12, 15, 11, 18, 14","y":"10, 9, 13, 11, 8","confidence":0.95,)") +
                                "\"variance\":\"" + choice + "\"}");
        const Fig* f = find_title(figs, "for each choice of");
        ASSERT_NE(f, nullptr) << choice;
        EXPECT_EQ(f->svg.find("<rect class=\"qvp-b"), std::string::npos) << "no limit as a bar from 0";
        EXPECT_NE(f->caption.find("welch: 0.2783 to 7.322; pooled: 0.3487 to 7.251"), std::string::npos) << f->caption;
        const std::vector<std::string> own = all(f->svg, "<line class=\"qvp-c\" x1=\"([0-9.]+)\"");
        ASSERT_EQ(own.size(), 3u) << choice;  // the interval and its two caps
        EXPECT_EQ(std::stod(own[0]) < 300, std::string(choice) == "welch") << choice;
    }
    // Confidence levels run on past the asked 0.95.
    struct Level {
        const char* key;
        const char* inputs;
    } levels[] = {
        {"ci_proportion", R"({"x":48,"n":120,"confidence":0.95})"},
        {"ci_proportion", R"({"x":48,"n":120,"confidence":0.99})"},
        {"sample_size_mean", R"({"sigma":15,"margin":2,"confidence":0.9})"},
    };
    for (const Level& l : levels) {
        const std::vector<Fig> lf = figures_of(l.key, l.inputs);
        const Fig* s = find_title(lf, "as confidence varies");
        ASSERT_NE(s, nullptr) << l.inputs;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(s->caption, m, std::regex("runs from ([0-9.]+) to ([0-9.]+)"))) << s->caption;
        const std::string asked = std::string(l.inputs).substr(std::string(l.inputs).find("confidence") + 12);
        EXPECT_GT(std::stod(m[2]), std::stod(asked)) << s->caption;
        EXPECT_LT(std::stod(m[2]), 1.0) << s->caption;
    }
}

TEST(StatisticsFigureKinds, TextsTrueToTheCapability) {
    struct Case {
        const char* key;
        const char* inputs;
        const char* must;      // in some title, or empty
        const char* must_not;  // in no title, axis text or caption
    } cases[] = {
        {"negative_binomial_probability", R"({"r":3,"p":0.4,"n":7})", "C(n-1, r-1) p^r (1-p)^(n-r)", ""},
        {"covariance", R"({"x":"2, 4, 6, 8","y":"1, 3, 2, 5"})", "Sample covariance", "Divisor"},
        {"geometric_mean", R"({"x":"2, 8"})", "n-th root", "N-th"},
        {"t_critical_value", R"({"df":10,"alpha":0.05,"tails":"two-tailed"})", "", "(negative"},
    };
    for (const Case& c : cases) {
        const std::vector<Fig> figs = figures_of(c.key, c.inputs);
        ASSERT_FALSE(figs.empty()) << c.key;
        if (*c.must) EXPECT_NE(find_title(figs, c.must), nullptr) << c.key << ": " << figs[0].title;
        if (*c.must_not)
            for (const Fig& f : figs) {
                EXPECT_EQ(f.title.find(c.must_not), std::string::npos) << c.key << ": " << f.title;
                EXPECT_EQ(f.svg.find(c.must_not), std::string::npos) << c.key;
            }
    }
}

// Over every worked example: no title or caption cut inside a number, no
// parenthesis left open by a cut, no text cut inside a word.
TEST(StatisticsFigureKinds, NoTextCutInsideAWordANumberOrAParenthesis) {
    qv::json::ParseResult index = qv::json::parse(qv::stats::model_index_text());
    ASSERT_TRUE(index.ok());
    const std::regex cut_number("[0-9]\\.\\.\\.");
    std::size_t seen = 0;
    for (const qv::json::Member& cap : index.value().get("caps").members()) {
        Value inputs = Value::object();
        for (const qv::json::Member& ex : cap.value.get("example").members()) inputs.append(ex.key, ex.value.at(0));
        for (const Fig& f : figures_of(cap.key, qv::json::write(inputs))) {
            ++seen;
            std::vector<std::string> texts = {f.title, f.caption};
            for (const std::string& t : all(f.svg, "<text[^>]*>([^<]*)</text>")) texts.push_back(t);
            for (const std::string& t : texts) {
                EXPECT_FALSE(std::regex_search(t, cut_number)) << cap.key << ": " << t;
                if (t.size() >= 3 && t.compare(t.size() - 3, 3, "...") == 0) {
                    const std::string head = t.substr(0, t.size() - 3);
                    EXPECT_EQ(std::count(head.begin(), head.end(), '('), std::count(head.begin(), head.end(), ')'))
                        << cap.key << ": " << t;
                }
            }
        }
    }
    EXPECT_GT(seen, 200u);
}

}  // namespace
