// Percentiles, the five-number summary and Tukey's outlier fences.
#include "procedures/positions.h"

#include <utility>
#include <vector>

#include "base/formula.h"
#include "numerics/quantiles.h"
#include "procedures/shared_steps.h"
#include "procedures/sample_reader.h"
#include "runtime/builtins.h"
#include "runtime/ops.h"

namespace qv::stats {

using tools::result_dict;

Num percentile(Num x, Num p, Num method) {
    Num data = tools::read_sample(x, 2);
    bool in_range = 0 <= p && p <= 100;
    if (!in_range) fail(value_error("the percentile must be between 0 and 100"));
    // The check above works on the 0 to 100 scale, while quantile takes a fraction, as the 0.25
    // and 0.75 calls below show: p = 90 becomes q = 0.9.
    Num q = p / 100.0;
    return result_dict({{"percentile", Num(quantile(data, q, method))}});
}

Num five_number_summary(Num x, Num method) {
    Num data = tools::read_sample(x, 2);
    Num q1 = quantile(data, real_value(0.25), method);
    Num med = quantile(data, real_value(0.5), method);
    Num q3 = quantile(data, real_value(0.75), method);
    // The extremes come straight from the data, so the choice of method moves only the quartiles,
    // the median and the IQR.
    Num lo = tools::extreme(data, false);
    Num hi = tools::extreme(data, true);
    Num iqr = q3 - q1;
    return result_dict({{"minimum", lo}, {"q1", q1}, {"median", med}, {"q3", q3}, {"maximum", hi}, {"iqr", iqr}});
}

Num iqr_outliers(Num x) {
    Num data = tools::read_sample(x, 4);
    // The rule is fixed here, so these quartiles can differ from those of five_number_summary
    // under another method.
    const PyValue linear = make_str("linear");
    Num q1 = quantile(data, real_value(0.25), linear);
    Num q3 = quantile(data, real_value(0.75), linear);
    Num iqr = q3 - q1;
    // For 1, 2, 3, 4, 100 the quartiles are 2 and 4, the IQR is 2 and the fences are -1 and 7, so
    // only 100 is reported. With an IQR of 0 both fences fall on the quartiles, and every value
    // different from them counts as an outlier.
    Num lower = q1 - 1.5 * iqr;
    Num upper = q3 + 1.5 * iqr;

    // Strictly outside: a value on a fence is not an outlier.
    std::vector<PyValue> found;
    // Repeated outliers are each kept; with none, the result holds an empty list.
    for (const PyValue& v : data.list_items())
        if (Num(v) < lower || upper < v) found.push_back(v);
    Num outliers = builtin_sorted(make_list(std::move(found)), false);
    return result_dict(
        {{"lower_fence", lower}, {"upper_fence", upper}, {"outliers", outliers}, {"q1", q1}, {"q3", q3}, {"iqr", iqr}});
}

}  // namespace qv::stats
