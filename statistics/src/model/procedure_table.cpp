// The procedures of the statistics model: key, parameters in the declared
// input order (required, or optional with its default) and compute body.
// A new procedure is one line here plus its body; the data test checks the
// lines against the model data.
#include "model/dispatch.h"
#include "procedures/anova.h"
#include "procedures/descriptive.h"
#include "procedures/tests_categorical.h"
#include "procedures/tests_nonparametric.h"
#include "procedures/tests_parametric.h"
#include "procedures/tests_variance.h"

namespace qv::stats {

// Each line pairs a key string with a body passed as a template argument, so the body is fixed at
// compile time while the key is plain text that has to be kept in step by hand. In every line the
// required parameters come before the optional ones, and "alternative", where present, is last and
// defaults to "two-sided". Variable group counts are spelled out as separate parameters:
// levene_test requires g1 and g2 and leaves g3 to g5 optional, so it takes two to five groups,
// with "center" in sixth place. Moving a parameter changes the declared input order.
const std::vector<ProcedureEntry>& procedure_entries() {
    // The table is built on the first call; initialization of a function-local static is
    // thread-safe, so concurrent first callers wait for one build, and if the build throws, the
    // next call tries again. The vector is allocated with new and never deleted, so no destructor
    // runs at exit and code running during static destruction can still read it. The entries are
    // copied out of the initializer list, so ProcedureEntry has to stay copyable.
    static const std::vector<ProcedureEntry>* table = new std::vector<ProcedureEntry>{
        // analysis of variance
        entry<&one_way_anova>("one_way_anova", {req("g1"), req("g2"), opt_none("g3"), opt_none("g4"), opt_none("g5")}),
        // categorical data
        entry<&fisher_exact_test>("fisher_exact_test", {req("table"), opt_str("alternative", "two-sided")}),
        entry<&mcnemar_test>("mcnemar_test", {req("table")}),
        // descriptive statistics
        entry<&mean>("mean", {req("x")}),
        entry<&median>("median", {req("x")}),
        entry<&mode>("mode", {req("x")}),
        entry<&range>("range", {req("x")}),
        // hypothesis tests
        entry<&bartlett_test>("bartlett_test", {req("g1"), req("g2"), opt_none("g3"), opt_none("g4"), opt_none("g5")}),
        entry<&chi_square_goodness_of_fit>("chi_square_goodness_of_fit", {req("observed"), opt_none("proportions")}),
        entry<&chi_square_variance_test>("chi_square_variance_test",
                                         {req("x"), req("sigma0"), opt_str("alternative", "two-sided")}),
        entry<&chi_square_independence>("chi_square_independence", {req("table")}),
        entry<&f_test_variances>("f_test_variances", {req("x"), req("y"), opt_str("alternative", "two-sided")}),
        entry<&levene_test>("levene_test", {req("g1"), req("g2"), opt_none("g3"), opt_none("g4"), opt_none("g5"),
                                            opt_str("center", "median")}),
        entry<&proportion_z_test>("proportion_z_test",
                                  {req("x"), req("n"), req("p0"), opt_str("alternative", "two-sided")}),
        entry<&t_test_one_sample>("t_test_one_sample", {req("x"), req("mu0"), opt_str("alternative", "two-sided")}),
        entry<&z_test_mean>("z_test_mean",
                            {req("xbar"), req("mu0"), req("sigma"), req("n"), opt_str("alternative", "two-sided")}),
        entry<&paired_t_test>("paired_t_test", {req("x"), req("y"), opt_str("alternative", "two-sided")}),
        entry<&two_proportion_z_test>("two_proportion_z_test", {req("x1"), req("n1"), req("x2"), req("n2"),
                                                                opt_str("alternative", "two-sided")}),
        entry<&t_test_two_sample_pooled>("t_test_two_sample_pooled",
                                         {req("x"), req("y"), opt_str("alternative", "two-sided")}),
        entry<&t_test_summary_statistics>("t_test_summary_statistics",
                                          {req("m1"), req("s1"), req("n1"), req("m2"), req("s2"), req("n2"),
                                           req("variance"), opt_str("alternative", "two-sided")}),
        entry<&welch_t_test>("welch_t_test", {req("x"), req("y"), opt_str("alternative", "two-sided")}),
        // nonparametric tests
        entry<&friedman_test>("friedman_test", {req("data")}),
        entry<&kruskal_wallis>("kruskal_wallis", {req("g1"), req("g2"), opt_none("g3"), opt_none("g4"), opt_none("g5")}),
        entry<&mann_whitney_exact>("mann_whitney_exact", {req("x"), req("y"), opt_str("alternative", "two-sided")}),
        entry<&mann_whitney_u>("mann_whitney_u", {req("x"), req("y"), opt_str("alternative", "two-sided")}),
        entry<&sign_test>("sign_test", {req("x"), opt_none("y"), opt_str("alternative", "two-sided")}),
        entry<&wilcoxon_signed_rank_exact>("wilcoxon_signed_rank_exact",
                                           {req("x"), opt_none("y"), opt_str("alternative", "two-sided")}),
        entry<&wilcoxon_signed_rank>("wilcoxon_signed_rank", {req("x"), opt_none("y"), opt_str("alternative", "two-sided")}),
    };
    // Every call hands out the same const vector, with entries in the order written above. It
    // never grows after construction, so references and pointers to its entries stay valid for the
    // life of the process.
    return *table;
}

}  // namespace qv::stats
