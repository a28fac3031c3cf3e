// Every worked example of the statistics model gets its figures through the
// figures op, and every figure is well-formed XML that the desktop's
// rasteriser draws in the light and the dark theme.
#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "compute/last_answer.h"
#include "compute/solve_json.h"
#include "figures/figures.h"
#include "json/json.h"
#include "model/solve.h"
#include "raster/rasterize.h"
#include "runtime/budget.h"
#include "stats_model/registration.h"

namespace {

using qv::json::Value;

struct Example {
    std::string key;
    std::string request;
};

std::vector<Example> worked_examples() {
    std::vector<Example> out;
    qv::json::ParseResult index = qv::json::parse(qv::stats::model_index_text());
    if (!index.ok()) return out;
    for (const qv::json::Member& cap : index.value().get("caps").members()) {
        Value inputs = Value::object();
        for (const qv::json::Member& ex : cap.value.get("example").members()) inputs.append(ex.key, ex.value.at(0));
        Value request = Value::object();
        request.append("op", "compute");
        request.append("key", cap.key);
        request.append("inputs", std::move(inputs));
        out.push_back(Example{cap.key, qv::json::write(request)});
    }
    return out;
}

bool well_formed_xml(const std::string& text) {
    xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "figure.svg", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) return false;
    const xmlNode* root = xmlDocGetRootElement(doc);
    const bool ok = root != nullptr && std::string(reinterpret_cast<const char*>(root->name)) == "svg";
    xmlFreeDoc(doc);
    return ok;
}

TEST(WorkedExampleFigures, EveryCapabilityDrawsInBothThemes) {
    const qv::Model& model = qv::stats::statistics_model();
    const std::vector<Example> examples = worked_examples();
    ASSERT_EQ(examples.size(), 110u);
    std::size_t total = 0;
    for (const Example& ex : examples) {
        // As the desktop does: the compute step, then the figure step on the same thread.
        ASSERT_NE(qv::solve_json(model, ex.request).find("\"SOLVED\""), std::string::npos) << ex.key;
        qv::json::ParseResult list = qv::json::parse(qv::figures_json(model, ex.request));
        // A re-solve stops at the plan's end within one check of the clock.
        EXPECT_LT(qv::last_plan_stats().worst_overrun_us, 50000) << ex.key;
        ASSERT_TRUE(list.ok()) << ex.key;
        ASSERT_TRUE(list.value().is_array()) << ex.key;
        EXPECT_GE(list.value().size(), 1u) << ex.key << " has no figure";
        EXPECT_LE(list.value().size(), 4u) << ex.key;
        for (const Value& fig : list.value().items()) {
            ++total;
            const std::string svg(fig.get("svg").as_string());
            const std::string slug(fig.get("slug").as_string());
            EXPECT_TRUE(well_formed_xml(svg)) << slug;
            EXPECT_FALSE(fig.get("title").as_string().empty()) << slug;
            EXPECT_NE(fig.get("caption").as_string().find(" Your inputs: "), std::string_view::npos) << slug;
            for (bool dark : {false, true}) {
                std::optional<qv::desktop::Raster> r = qv::desktop::rasterize_svg(svg, dark, 1.0f);
                ASSERT_TRUE(r.has_value()) << slug << (dark ? " dark" : " light");
                EXPECT_EQ(r->width, 520u) << slug;
                EXPECT_EQ(r->height, 340u) << slug;
            }
        }
    }
    EXPECT_GE(total, 110u);
}

double thread_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A re-solve at a large probe value stays bounded by its step limit: the
// exact McNemar sum over 50,000 binomial terms ticks the budget per term, so
// a limited solve stops at its limit instead of forming every term first
// (about two CPU seconds here). The bound is an order of magnitude loose.
TEST(ResolveBounds, LongExactSumsStopAtTheStepLimit) {
    const qv::Model& model = qv::stats::statistics_model();
    std::vector<qv::NamedInput> inputs = {{"table", qv::InputValue::text("[[30, 50000], [49999, 53]]")}};
    const double t0 = thread_cpu_seconds();
    qv::Answer a;
    bool cut = false;
    {
        qv::ScopedWorkLimit limit(4000);
        a = qv::solve(model, "mcnemar_test", inputs, std::nullopt);
        cut = limit.cut_short();
    }
    EXPECT_TRUE(cut);
    EXPECT_NE(a.outcome, "SOLVED");
    EXPECT_LT(thread_cpu_seconds() - t0, 0.25);
}

}  // namespace
