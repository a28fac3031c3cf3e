// The capability search over the shipped statistics model.
#include <gtest/gtest.h>

#include <string>

#include "ask/form_match.h"
#include "ask/values.h"
#include "json/json.h"
#include "search/index.h"
#include "search/scored_search.h"
#include "stats_model/registration.h"

namespace qv::stats {
namespace {

// Checks keyword search and the documented question forms against the shipped statistics model.
// The first test parses the search reply and looks only at its top hit. The other two follow the
// form path: a question is tokenized, the range left by stripping request words is matched against
// a form, and the inputs read are compared in their JSON shape.
TEST(StatisticsSearch, MeanFindsMeanFirst) {
    for (const char* query : {"mean", "mean ", "Mean", "arithmetic mean"}) {
        const auto parsed = json::parse(search_capabilities(statistics_model(), query, 60));
        ASSERT_TRUE(parsed.ok()) << query;
        const json::Value& hits = parsed.value();
        ASSERT_GT(hits.size(), 0u) << query;
        EXPECT_EQ(hits.at(0).get("key").as_string(), "mean") << query;
        EXPECT_EQ(hits.at(0).get("kind").as_string(), "procedure");
    }
}

// Every documented form reads, and a solved form matched against its own
// question reads back the values it states.
TEST(StatisticsSearch, DocumentedFormsReadTheirOwnQuestions) {
    const Model& model = statistics_model();
    const auto index = index_for_model(model);
    const auto forms = forms_for_model(model);
    EXPECT_EQ(forms->size(), model.pack.forms.size());
    EXPECT_EQ(index->documents.size(), model.pack.procedures.size());
    // Forms are paired with their source data by index. The size checks above do not stop the
    // test, so the loop tests both bounds to stay in range when the counts differ.
    for (std::size_t i = 0; i < forms->size() && i < model.pack.forms.size(); ++i) {
        const DocumentedForm& form = (*forms)[i];
        const json::Value& data = model.pack.forms[i];
        const std::string q(data.get("q").as_string());
        const auto tokens = tokenize_question(q);
        const auto read = match_form(form, token_span(tokens, strip_request_words(tokens)));
        ASSERT_TRUE(read.has_value()) << q;
        // A form with any other outcome must still match its question, but reads no inputs from
        // it.
        if (form.outcome != "SOLVED") {
            EXPECT_TRUE(read->empty()) << q;
            continue;
        }
        ASSERT_EQ(read->size(), data.get("inputs").size()) << q;
        for (const NamedInput& in : *read) {
            const json::Value* stated = data.get("inputs").find(in.symbol);
            ASSERT_NE(stated, nullptr) << q << " " << in.symbol;
            EXPECT_TRUE(values_match(*stated, input_value_to_json(in.value), false)) << q << " " << in.symbol;
        }
    }
}

TEST(StatisticsSearch, AnotherListInADocumentedForm) {
    const auto forms = forms_for_model(statistics_model());
    const auto tokens = tokenize_question("Find the mean of [10, 20, 30, 40].");
    const auto range = strip_request_words(tokens);
    bool found = false;
    for (const DocumentedForm& form : *forms) {
        auto read = match_form(form, token_span(tokens, range));
        // Forms of other keys may match this question too and are passed over; each matching
        // "mean" form has to read the list.
        if (!read || form.key != "mean") continue;
        found = true;
        ASSERT_EQ(read->size(), 1u);
        EXPECT_EQ((*read)[0].symbol, "x");
        // The brackets are gone and the list is one JSON string, hence the escaped quotes in the
        // expected text.
        EXPECT_EQ(json::write(input_value_to_json((*read)[0].value)), "\"10, 20, 30, 40\"");
    }
    // Without this the test would pass when no "mean" form matched, as the loop would have checked
    // nothing.
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace qv::stats
