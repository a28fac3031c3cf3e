// Ranks with ties, tie counts, paired differences and the Mann-Whitney
// statistics with the exact distribution of U.
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <numeric>
#include <vector>

#include "numerics/mann_whitney.h"
#include "numerics/ranks.h"
#include "numerics_inference_util.h"
#include "runtime/compare.h"
#include "runtime/pymath.h"

namespace qv::stats::testing {
namespace {

// Tests ranking, tie counting, paired differences and the Mann-Whitney routines through the text
// of their outcomes and through properties that hold for any data. Table cases keep each call in a
// closure, and one loop runs them and compares value or error as a single string. Larger inputs
// come from fixed-seed generators or enumeration and are checked against direct counts, rank-sum
// identities or a reference file. The exact distribution is also held to its number of work steps.
struct Case {
    const char* name;
    std::function<PyResult()> run;
    std::string want;
};

// The routine under test runs here, inside the loop, and not while the table is built. EXPECT_EQ
// lets the later cases run after a mismatch, and the name tells which one failed.
void run_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(outcome(c.run()), c.want) << c.name;
}

TEST(Ranks, RankWithTies) {
    // Equal values share the mean of the positions they fill in sorted order. For 10, 20, 20, 30
    // the two 20s fill positions 2 and 3, so each gets 2.5. In the interleaved case the 1s fill 1
    // and 2 (1.5) and the 2s fill 3 to 5 (4.0), reported in input order.
    run_cases({
        {"tie in the middle", [] { return rank_with_ties(Floats({10, 20, 20, 30})); }, "ok: [1.0, 2.5, 2.5, 4.0]"},
        {"unsorted", [] { return rank_with_ties(Floats({3, 1, 2})); }, "ok: [3.0, 1.0, 2.0]"},
        {"interleaved runs", [] { return rank_with_ties(Floats({2, 1, 2, 1, 2})); },
         "ok: [4.0, 1.5, 4.0, 1.5, 4.0]"},
        {"all equal", [] { return rank_with_ties(Floats({7, 7, 7})); }, "ok: [2.0, 2.0, 2.0]"},
        {"empty", [] { return rank_with_ties(L({})); }, "ok: []"},
        {"Floats without ties", [] { return rank_with_ties(Ints({5})); }, "ok: [1.0]"},
        // Int 2 and Float 2.0 are one value.
        {"mixed kinds", [] { return rank_with_ties(L({I(2), F(2.0), F(1.5)})); }, "ok: [2.5, 2.5, 1.0]"},
        {"negative zero", [] { return rank_with_ties(Floats({0.0, -0.0, -1.0})); }, "ok: [2.5, 2.5, 1.0]"},
    });
}

TEST(Ranks, RankWithTiesOfUnorderableValuesFails) {
    auto r = rank_with_ties(L({F(1.0), S("a")}));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind, ErrKind::Type);
}

TEST(Ranks, RankWithTiesLeavesInputAlone) {
    // The list is held in a variable so that its repr after the call would show a sort done in
    // place.
    const PyValue data = Floats({3, 1, 2, 1});
    ASSERT_TRUE(rank_with_ties(data).ok());
    EXPECT_EQ(repr(data), "[3.0, 1.0, 2.0, 1.0]");
}

TEST(Ranks, RankWithTiesMatchesAverageRanks) {
    // Mean of positions, checked against a direct count on pseudo-random
    // data with many ties: rank = (#smaller) + (#equal + 1) / 2.
    std::vector<double> xs;
    uint32_t seed = 12345;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Values run from -18 to 18, 37 levels for 300 items, so ties are certain. The unsigned
        // seed wraps, which keeps the sequence the same on each run.
        xs.push_back(static_cast<double>((seed >> 16) % 37) - 18.0);
    }
    auto r = rank_with_ties(Floats(xs));
    ASSERT_TRUE(r.ok()) << describe(r);
    const auto& ranks = r.value().list_items();
    double total = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
        double smaller = 0, equal = 0;
        // The item counts itself as equal, so an untied value gets smaller + 1. Ranks are whole or
        // half numbers, exact in a double, which is why the comparison needs no tolerance.
        for (double v : xs) smaller += v < xs[i], equal += v == xs[i];
        EXPECT_EQ(ranks[i].as_float(), smaller + (equal + 1) / 2.0) << i;
        total += ranks[i].as_float();
    }
    // Averaging within a tie keeps the sum of the positions, so the total is 1 + 2 + ... + 300 =
    // 45150 whatever the ties.
    EXPECT_EQ(total, 300.0 * 301.0 / 2.0);
}

TEST(Ranks, TieCounts) {
    // Groups of one are left out, and the sizes follow the first occurrence of their value, not
    // its magnitude: 2, 1, 2, 1, 2 gives 3 for the 2s and then 2 for the 1s.
    run_cases({
        {"growing groups", [] { return tie_counts(Floats({1, 2, 2, 3, 3, 3})); }, "ok: [2, 3]"},
        {"order of first occurrence", [] { return tie_counts(Floats({2, 1, 2, 1, 2})); }, "ok: [3, 2]"},
        {"two pairs", [] { return tie_counts(Floats({3, 3, 1, 1})); }, "ok: [2, 2]"},
        {"all different", [] { return tie_counts(Floats({4, 1, 3})); }, "ok: []"},
        {"empty", [] { return tie_counts(L({})); }, "ok: []"},
        {"signed zeros are one value", [] { return tie_counts(Floats({0.0, 5.0, -0.0})); }, "ok: [2]"},
        // Lists that are not all Floats are counted through the Dict.
        {"Int and Float are one value", [] { return tie_counts(L({I(2), F(2.0), S("a"), S("a"), S("b")})); },
         "ok: [2, 2]"},
        {"a Tuple", [] { return tie_counts(T({I(1), I(1)})); }, "ok: [2]"},
        {"not iterable", [] { return tie_counts(F(1.0)); }, "Type: object is not iterable"},
    });
}

TEST(Ranks, TieCountsOfManyFloatsAgreeWithTheDictionary) {
    std::vector<double> xs;
    std::vector<PyValue> mixed;
    uint32_t seed = 99;
    for (int i = 0; i < 500; ++i) {
        seed = seed * 1664525u + 1013904223u;
        xs.push_back(static_cast<double>((seed >> 20) % 61) * 0.5);
        mixed.push_back(F(xs.back()));
    }
    // The Str occurs once, so it forms no tie group and the two results can still be compared as
    // equal text.
    mixed.push_back(S("end"));  // forces the Dict form
    auto fast = tie_counts(Floats(xs));
    auto slow = tie_counts(make_list(mixed));
    ASSERT_TRUE(fast.ok() && slow.ok());
    EXPECT_EQ(repr(fast.value()), repr(slow.value()));
    // One `+` per item and one `<` per distinct value in both forms: the
    // Str adds one of each.
    const uint64_t fast_steps = steps_of([&] { (void)tie_counts(Floats(xs)); });
    const uint64_t slow_steps = steps_of([&] { (void)tie_counts(make_list(mixed)); });
    EXPECT_EQ(slow_steps, fast_steps + 2);
}

TEST(Ranks, PairedDifferences) {
    const auto worked = [] {
        return paired_differences(Floats({125, 115, 130, 140, 141, 115, 140, 125}),
                                  Floats({110, 122, 125, 120, 140, 124, 123, 137}));
    };
    // The result is (nonzero differences, ranks of their magnitudes, rank sum of the positive
    // ones, rank sum of the negative ones). In the worked example 15, 5, 20, 1 and 17 have ranks 6
    // + 2 + 8 + 1 + 7 = 24, and -7, -9 and -12 have 3 + 4 + 5 = 12. With None as the second
    // argument the first list is taken as the differences.
    run_cases({
        {"worked example", worked,
         "ok: ([15.0, -7.0, 5.0, 20.0, 1.0, -9.0, 17.0, -12.0], [6.0, 3.0, 2.0, 8.0, 1.0, 4.0, 7.0, 5.0], 24.0, "
         "12.0)"},
        {"differences given, zero dropped", [] { return paired_differences(Floats({1.5, -2.0, 0.0, 3.0}), None()); },
         "ok: ([1.5, -2.0, 3.0], [1.0, 2.0, 3.0], 4.0, 2.0)"},
        {"tied magnitudes", [] { return paired_differences(Ints({2, -2, 3}), None()); },
         "ok: ([2.0, -2.0, 3.0], [1.5, 1.5, 3.0], 4.5, 1.5)"},
        {"no positive difference", [] { return paired_differences(Floats({-1, -3, -2}), None()); },
         "ok: ([-1.0, -3.0, -2.0], [1.0, 3.0, 2.0], 0.0, 6.0)"},
        {"negative zero dropped", [] { return paired_differences(Floats({-0.0, 2.0}), None()); },
         "ok: ([2.0], [1.0], 1.0, 0.0)"},
        {"all zero", [] { return paired_differences(Ints({1, 2}), Ints({1, 2})); }, "Value: all differences are zero"},
        {"only zeros", [] { return paired_differences(Floats({0.0, -0.0}), None()); },
         "Value: all differences are zero"},
        {"lengths", [] { return paired_differences(Ints({1, 2, 3}), Ints({1, 2})); },
         "Value: x and y must have the same length (paired data)"},
        {"x not finite", [] { return paired_differences(L({F(1.0), S("a")}), Ints({1})); },
         "Value: x must contain finite numbers only"},
        // Both lists are read before their lengths are compared.
        {"y not finite wins over length", [] { return paired_differences(Ints({1, 2, 3}), L({F(INFINITY)})); },
         "Value: y must contain finite numbers only"},
    });
}

TEST(Ranks, PairedDifferencesRankSumsAddUp) {
    for (int n = 1; n <= 12; ++n) {
        std::vector<double> d;
        // The extra 0.25 at multiples of 3 varies the magnitudes. Items 1 and 11 come out as 0.0,
        // so the data also exercise the dropping of zeros.
        for (int i = 0; i < n; ++i) d.push_back(((i * 7) % 5 - 2) * 1.5 + (i % 3 == 0 ? 0.25 : 0.0));
        auto r = paired_differences(Floats(d), None());
        if (!r.ok()) continue;
        const auto& t = r.value().tuple_items();
        // m is the length after zeros are dropped, not n: for n = 12 two zeros go, m is 10 and the
        // rank sums must add up to 55.
        const double m = static_cast<double>(t[0].list_items().size());
        EXPECT_EQ(t[2].as_float() + t[3].as_float(), m * (m + 1) / 2) << n;
    }
}

TEST(Ranks, PairedDifferencesLeaveInputsAlone) {
    // The middle pair has difference zero, so dropping it from the result must not remove it from
    // the inputs.
    const PyValue x = Ints({3, 0, 5});
    const PyValue y = Ints({1, 0, 9});
    ASSERT_TRUE(paired_differences(x, y).ok());
    EXPECT_EQ(repr(x), "[3, 0, 5]");
    EXPECT_EQ(repr(y), "[1, 0, 9]");
}

// ---- Mann-Whitney ----

TEST(MannWhitney, Statistics) {
    // The last two items are U1 and U2. In the worked example x has ranks 4, 6, 7, 8 and 9 in the
    // joined samples, sum 34, and 34 - 5 * 6 / 2 = 19; y gives 11 - 10 = 1. A tie across the
    // samples adds one half to both: {1, 2} against {2, 3} gives 0.5 and 3.5.
    run_cases({
        {"worked example",
         [] { return mann_whitney_statistics(Floats({3, 5, 4, 6, 7}), Floats({1.5, 2.6, 2.2, 3.9})); },
         "ok: ([3.0, 5.0, 4.0, 6.0, 7.0], [1.5, 2.6, 2.2, 3.9], 5, 4, 19.0, 1.0)"},
        {"worked example, second form",
         [] { return mann_whitney_statistics(Floats({3.1, 5.2, 4.3, 6.4, 7.5}), Floats({1.5, 2.6, 2.2, 3.9})); },
         "ok: ([3.1, 5.2, 4.3, 6.4, 7.5], [1.5, 2.6, 2.2, 3.9], 5, 4, 19.0, 1.0)"},
        {"ties across the samples", [] { return mann_whitney_statistics(Ints({1, 2}), Ints({2, 3})); },
         "ok: ([1.0, 2.0], [2.0, 3.0], 2, 2, 0.5, 3.5)"},
        {"one equal value each", [] { return mann_whitney_statistics(Ints({4}), Floats({4.0})); },
         "ok: ([4.0], [4.0], 1, 1, 0.5, 0.5)"},
        {"x not finite", [] { return mann_whitney_statistics(Floats({NAN}), L({})); },
         "Value: x must contain finite numbers only"},
        // Both samples are read before either length is tested.
        {"y not finite before x empty", [] { return mann_whitney_statistics(L({}), L({S("1")})); },
         "Value: y must contain finite numbers only"},
        {"x empty", [] { return mann_whitney_statistics(L({}), L({})); },
         "Value: the first sample needs at least 1 values"},
        {"y empty", [] { return mann_whitney_statistics(Ints({1}), L({})); },
         "Value: the second sample needs at least 1 values"},
    });
}

TEST(MannWhitney, USumIsTheProductOfTheSizes) {
    std::vector<double> x, y;
    for (int i = 0; i < 9; ++i) x.push_back((i * 5) % 7), y.push_back((i * 3) % 4 + 0.5 * (i % 2));
    for (size_t a = 1; a <= x.size(); a += 2) {
        for (size_t b = 1; b <= y.size(); b += 3) {
            // The inner braces build a vector from an iterator range, so each round takes the
            // first a values of x and the first b of y.
            auto r = mann_whitney_statistics(Floats({x.begin(), x.begin() + a}), Floats({y.begin(), y.begin() + b}));
            ASSERT_TRUE(r.ok()) << describe(r);
            const auto& t = r.value().tuple_items();
            // Each of the a * b cross pairs adds 1 in total, either to one side or split in halves
            // by a tie, so the identity holds with the repeated values here.
            EXPECT_EQ(t[4].as_float() + t[5].as_float(), static_cast<double>(a * b));
        }
    }
}

// Reads a List of Ints that fit int64_t. A failed result or another kind records a test failure
// and yields an empty vector, so the caller's comparison fails too instead of reading a missing
// value.
std::vector<int64_t> ints_of(const PyResult& r) {
    std::vector<int64_t> out;
    if (!r.ok() || !r.value().is(Tag::List)) {
        ADD_FAILURE() << describe(r);
        return out;
    }
    for (const PyValue& v : r.value().list_items()) {
        EXPECT_TRUE(v.is(Tag::Int)) << repr(v);
        out.push_back(v.as_int());
    }
    return out;
}

TEST(MannWhitney, ExactDistributionWorkedValues) {
    using V = std::vector<int64_t>;
    // Entry u counts the rank choices for the first sample that give U1 = u. For sizes 2 and 2 the
    // choices {1,4} and {2,3} both give 2, hence the middle 2, and the entries add up to C(4, 2) =
    // 6. Swapping the sizes leaves the counts unchanged.
    EXPECT_EQ(ints_of(mann_whitney_exact_distribution(I(1), I(1))), (V{1, 1}));
    EXPECT_EQ(ints_of(mann_whitney_exact_distribution(I(2), I(2))), (V{1, 1, 2, 1, 1}));
    EXPECT_EQ(ints_of(mann_whitney_exact_distribution(I(2), I(3))), (V{1, 1, 2, 2, 2, 1, 1}));
    EXPECT_EQ(ints_of(mann_whitney_exact_distribution(I(3), I(2))), (V{1, 1, 2, 2, 2, 1, 1}));
    EXPECT_EQ(ints_of(mann_whitney_exact_distribution(I(5), I(4))),
              (V{1, 1, 2, 3, 5, 6, 8, 9, 11, 11, 12, 11, 11, 9, 8, 6, 5, 3, 2, 1, 1}));
}

TEST(MannWhitney, ExactDistributionAtTheLargestSizes) {
    const auto counts = ints_of(mann_whitney_exact_distribution(I(30), I(30)));
    ASSERT_EQ(counts.size(), 901u);
    EXPECT_EQ(*std::max_element(counts.begin(), counts.end()), 692260288169282);
    // The int64_t start value sets the type of the running sum; a plain 0 would add in int and
    // overflow.
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), int64_t{0}), 118264581564861424);  // C(60, 30)
    // Reversing the order of the ranks turns u into 900 - u, so the counts must read the same from
    // both ends.
    for (size_t u = 0; u < counts.size(); ++u) EXPECT_EQ(counts[u], counts[900 - u]) << u;
}

TEST(MannWhitney, ExactDistributionMatchesEnumeration) {
    // Every subset of m of the ranks 1..m+n, by bit mask: U1 = (sum of the
    // first sample's ranks) - m (m + 1) / 2.
    for (int m = 1; m <= 7; ++m) {
        for (int n = 1; n <= 7; ++n) {
            std::vector<int64_t> want(m * n + 1, 0);
            for (uint32_t mask = 0; mask < (1u << (m + n)); ++mask) {
                if (__builtin_popcount(mask) != m) continue;
                int rank_sum = 0;
                for (int b = 0; b < m + n; ++b)
                    if (mask & (1u << b)) rank_sum += b + 1;
                // The smallest rank sum, m (m + 1) / 2, lands on index 0 and the largest on m n,
                // so the index stays inside want. For m = 2, n = 3, ranks 2 and 5 give 7 - 3 = 4.
                ++want[rank_sum - m * (m + 1) / 2];
            }
            EXPECT_EQ(ints_of(mann_whitney_exact_distribution(I(m), I(n))), want) << m << " " << n;
        }
    }
}

// Counts beyond 64 bits: the 64-bit road hands over to exact integers part
// way through (at factor 32 of 34) and must end with the same counts and
// the same work steps. Reference: tools/fixtures/statistics_numerics_inference_mann_whitney.py.
TEST(MannWhitney, ExactDistributionBeyondSixtyFourBits) {
    // The file starts with the word steps and the expected step count, followed by rows of u and
    // its count.
    std::ifstream in(std::string(QV_TEST_DATA) + "/data/mann_whitney_34_44.txt");
    ASSERT_TRUE(in.good());
    std::string word;
    uint64_t want_steps = 0;
    in >> word >> want_steps;
    ASSERT_EQ(word, "steps");
    std::vector<std::string> want;
    size_t u;
    std::string count;
    while (in >> u >> count) {
        // Rows must come in order from u = 0 without gaps, because the position in want stands for
        // u afterwards. Counts stay as text since they can exceed 64 bits.
        ASSERT_EQ(u, want.size());
        want.push_back(count);
    }
    ASSERT_EQ(want.size(), 34u * 44u + 1u);

    // steps_of returns the step count, so the lambda hands the distribution out through r, which
    // needs a value to start with.
    PyResult r = PyValue::none();
    EXPECT_EQ(steps_of([&] { r = mann_whitney_exact_distribution(I(34), I(44)); }), want_steps);
    ASSERT_TRUE(r.ok()) << describe(r);
    const std::vector<PyValue>& got = r.value().list_items();
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < got.size(); ++k) EXPECT_EQ(repr(got[k]), want[k]) << k;

    {
        // A limit equal to the full cost must succeed and one step less must fail, which pins the
        // point where the limit takes effect.
        ScopedWorkLimit limit(want_steps);
        EXPECT_TRUE(mann_whitney_exact_distribution(I(34), I(44)).ok());
    }
    {
        ScopedWorkLimit limit(want_steps - 1);
        EXPECT_EQ(outcome(mann_whitney_exact_distribution(I(34), I(44))), "Unsupported: work limit");
    }
}

}  // namespace
}  // namespace qv::stats::testing
