// Building the model once, from any number of threads, and its registration.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "json/json.h"
#include "stats_model/registration.h"

namespace qv::stats {
namespace {

TEST(Registration, ManyThreadsBuildTheModelOnce) {
    constexpr int kThreads = 16;
    std::atomic<int> ready{0};
    std::vector<const Model*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            // A starting gate: each thread counts itself in and yields until all 16 have, so that
            // the accessor calls fall close together. Without it the first thread could finish the
            // build before the last one starts.
            ready.fetch_add(1);
            while (ready.load() < kThreads) std::this_thread::yield();
            // Each thread writes only its own slot of a vector sized beforehand, and the slots are
            // read after the joins, so no lock is needed.
            seen[i] = &statistics_registration().accessor();
        });
    }
    for (std::thread& t : threads) t.join();
    for (const Model* m : seen) EXPECT_EQ(m, seen[0]);
    EXPECT_EQ(statistics_model_load_count(), 1u);

    // Asking again after the build must change nothing: the same address, and a load count still
    // at 1.
    ensure_statistics_model();
    EXPECT_EQ(&statistics_model(), seen[0]);
    EXPECT_EQ(statistics_model_load_count(), 1u);
    EXPECT_TRUE(static_cast<bool>(statistics_model().native));
}

TEST(Registration, RecordMatchesBothDocuments) {
    const ModelRegistration& r = statistics_registration();
    EXPECT_EQ(r.id, "statistics");
    // Stops the test here on any other size, since the next line reads element 0.
    ASSERT_EQ(model_registrations().size(), 1u);
    EXPECT_EQ(&model_registrations()[0], &r);
    EXPECT_EQ(r.index, model_index_text());

    json::ParseResult index = json::parse(r.index);
    ASSERT_TRUE(index.ok()) << index.error().describe();
    EXPECT_EQ(index.value().get("id").as_string(), r.id);
    EXPECT_EQ(index.value().get("version").as_string(), "1.0.3");
    EXPECT_EQ(index.value().get("dist").as_string(), "statistics-qovarn");

    const Pack& pack = statistics_model().pack;
    EXPECT_EQ(pack.model, r.id);
    EXPECT_EQ(pack.version, "1.0.3");
    EXPECT_EQ(pack.distribution, "statistics-qovarn");
    EXPECT_TRUE(pack.formulas.empty());

    std::set<std::string> procedure_keys, cap_keys;
    for (const Procedure& p : pack.procedures) {
        EXPECT_TRUE(p.native) << p.key;
        procedure_keys.insert(p.key);
    }
    // The members are walked one by one, so a key repeated within "caps" fails its insert. The
    // sets then compare without regard to order, and a key found on one side only fails.
    for (const json::Member& m : index.value().get("caps").members()) EXPECT_TRUE(cap_keys.insert(m.key).second);
    EXPECT_EQ(cap_keys, procedure_keys);
}

}  // namespace
}  // namespace qv::stats
