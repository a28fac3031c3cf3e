// Confidence intervals for means, proportions and a variance.
#include "procedures/intervals.h"

#include <span>
#include <utility>

#include "base/formula.h"
#include "numerics/gamma_chi2.h"
#include "numerics/list_stats.h"
#include "numerics/normal.h"
#include "numerics/student_t.h"
#include "numerics/two_sample.h"
#include "procedures/shared_steps.h"
#include "procedures/sample_reader.h"
#include "runtime/builtins.h"
#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/ops.h"
#include "runtime/pymath.h"
#include "validate/validators.h"

namespace qv::stats {

using tools::result_dict;

Num ci_mean_known_sigma(Num xbar, Num sigma, Num n, Num confidence) {
    Num s = check_positive(sigma, desc("sigma"));
    Num count = check_whole_number(n, desc("n"), int_value(1));
    Num z = z_critical(confidence);
    // z s / sqrt(n), by z (s / sqrt(n)) where z s alone overflows.
    Num zs = z * s;
    Num margin = tools::product_over(z, s, zs, sqrt(count));
    Num lower = xbar - margin;
    Num upper = xbar + margin;
    Num critical = z_critical(confidence);
    return result_dict({{"lower", lower}, {"upper", upper}, {"margin_of_error", margin}, {"critical_value", critical}});
}

Num ci_mean_t_summary(Num xbar, Num s, Num n, Num confidence) {
    Num sd = check_positive(s, desc("s"));
    // The t interval has n - 1 degrees of freedom, so one observation is not enough, unlike in the
    // known-sigma interval, which accepts n = 1.
    Num count = check_whole_number(n, desc("n"), int_value(2));
    return t_interval(xbar, sd, count, confidence);
}

Num ci_mean_t(Num x, Num confidence) {
    Num data = tools::read_sample(x, 2);
    Num m = list_mean(data);
    Num sd = list_stdev(data, int_value(1));
    Num n = len(data);
    Num d = t_interval(m, sd, n, confidence);
    // The answer keeps the order in which keys are added, so setting the mean after t_interval has
    // filled the Dict puts it last.
    must(setitem(d, make_str("mean"), m));
    return d;
}

Num ci_two_means(Num x, Num y, Num confidence, Num variance) {
    Num stats = two_sample_t(x, y, variance);
    const std::vector<PyValue>& parts = stats.py().tuple_items();
    // The tuple of two_sample_t is read by position: difference, standard error, degrees of
    // freedom. The variance text matters only inside that call, so the steps below are the same
    // for pooled and Welch.
    const Num difference = parts[0];
    const Num se = parts[1];
    const Num df = parts[2];
    Num tc = t_critical(confidence, df);
    Num lower = difference - tc * se;
    Num upper = difference + tc * se;
    return result_dict({{"difference", difference}, {"lower", lower}, {"upper", upper}, {"df", df}, {"standard_error", se}});
}

// Limits of a proportion are clipped to [0, 1] with max(0.0, v) and
// min(1.0, v), the constant first: on a tie the constant wins.
Num wilson_interval(Num x, Num n, Num confidence) {
    // The checked counts come back as a pair, successes first and trials second, and all later
    // steps use these rather than the raw inputs.
    Num counts = check_successes(x, n);
    const Num xs = counts.py().tuple_items()[0];
    const Num ns = counts.py().tuple_items()[1];
    Num z = z_critical(confidence);
    Num p = xs / ns;
    Num zz = z * z;
    Num d = 1 + zz / ns;
    // The centre is pulled from p towards 1/2, so the interval keeps a width even at x = 0. With x
    // = 0, n = 10 and z = 1.96, zz is 3.8416 and d is 1.38416; centre and half both come to about
    // 0.139, giving limits of 0 and about 0.278.
    Num centre = (p + zz / (2 * ns)) / d;
    Num half = z * sqrt(p * (1 - p) / ns + zz / (4 * ns * ns)) / d;
    Num lower = max_of(0.0, centre - half);
    Num upper = min_of(1.0, centre + half);
    return result_dict({{"proportion", p}, {"lower", lower}, {"upper", upper}, {"center", centre}});
}

Num ci_proportion(Num x, Num n, Num confidence) {
    Num counts = check_successes(x, n);
    const Num xs = counts.py().tuple_items()[0];
    const Num ns = counts.py().tuple_items()[1];
    // At either end p * (1 - p) is zero, so the margin would vanish and the interval shrink to a
    // single point.
    if (values_equal(xs, int_value(0)) || values_equal(xs, ns))
        fail(value_error("the Wald interval needs 0 < x < n; use the Wilson interval"));
    Num p = xs / ns;
    Num z = z_critical(confidence);
    Num margin = z * sqrt(p * (1 - p) / ns);
    // Clipping matters here for small counts: x = 1, n = 10 and z = 1.96 give p = 0.1 and a margin
    // of about 0.186, so the raw lower limit of -0.086 becomes 0. The margin_of_error in the
    // answer stays unclipped.
    Num lower = max_of(0.0, p - margin);
    Num upper = min_of(1.0, p + margin);
    return result_dict({{"proportion", p}, {"lower", lower}, {"upper", upper}, {"margin_of_error", margin}});
}

Num ci_variance(Num x, Num confidence) {
    Num data = tools::read_sample(x, 2);
    Num n = len(data);
    Num s2 = list_variance(data, int_value(1));
    Num c = check_confidence(confidence);
    Num alpha = 1.0 - c;
    Num df = n - 1;
    Num scaled = df * s2;
    Num half_alpha = alpha / 2;

    // The quantiles swap sides because they divide: the larger one gives the lower limit. At
    // confidence 0.95, alpha is 0.05, so the lower limit uses the 0.975 quantile and the upper
    // limit the 0.025 quantile.
    Num p_high = 1 - half_alpha;
    Num q_high = chi2_ppf(p_high, df);
    Num lower = scaled / q_high;
    Num q_low = chi2_ppf(half_alpha, df);
    Num upper = scaled / q_low;
    Num sd_lower = sqrt(lower);
    Num sd_upper = sqrt(upper);
    // Only the two standard deviation limits are replaced, using sqrt(df * s2 / q) = s * sqrt(df /
    // q); the variance and its limits keep the values computed from s2.
    if (spread_needs_scaling(s2.py())) {
        // The variance's square underflows (or overflows); s itself and
        // s sqrt(df / q) do not.
        Num s = list_stdev(data, int_value(1));
        sd_lower = s * sqrt(df / q_high);
        sd_upper = s * sqrt(df / q_low);
    }
    return result_dict({{"variance", s2}, {"lower", lower}, {"upper", upper}, {"sd_lower", sd_lower}, {"sd_upper", sd_upper}});
}

}  // namespace qv::stats
