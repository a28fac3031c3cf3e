// The least-squares line of paired data.
#pragma once

#include <span>
#include <vector>

#include "runtime/value.h"

namespace qv::stats {

// The Tuple (x, y, mean_x, mean_y, sxx, slope, intercept) of the line
// y = intercept + slope x. x and y go through parse_paired(x, y, 3) and come
// back as its Lists of Floats; sxx = the sum of (x_i - mean_x) ** 2 (formed
// from the scaled values; infinite when it leaves the doubles). Equal x
// values fail with Value
// "the values of x are constant: the slope is undefined". The slope is
// suv / suu over the centred values scaled by powers of two (see below),
// times the ratio of the scales; intercept = mean_y - slope * mean_x.
PyResult simple_regression(PyValue x, PyValue y);

// The Tuple (deviations, scale): the List of (v - centre) / scale over the
// values, scale being the power of two (a Float) that brings the largest
// |deviation| into [0.5, 1), or 1.0 when all deviations are zero.
PyResult scaled_deviations(PyValue values, PyValue centre);

// The same on doubles: (v - centre) / scale over the values and the scale.
struct ScaledDeviations {
    std::vector<double> deviations;
    double scale = 1.0;
};
Expected<ScaledDeviations> scaled_deviations_of(std::span<const double> values, double centre);

// The Tuple (fsum(u_i * u_i), fsum(u_i * v_i), fsum(v_i * v_i)) over the
// pairs of two Lists of Floats, such as scaled_deviations gives (up to the
// shorter), each product counted as the runtime's `*` counts it.
PyResult paired_product_sums(const PyValue& u, const PyValue& v);

// fsum((v_i - b * u_i) ** 2) over the pairs of the same Lists, b a Float, as
// the runtime computes it.
PyResult residual_square_sum(const PyValue& u, const PyValue& v, const PyValue& b);

}  // namespace qv::stats
