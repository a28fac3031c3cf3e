// Measures whose unit is the percent: a mean and a standard deviation both
// written with "%" keep the numbers as written.
#include "ask/question/reader.h"

#include <cmath>

namespace qv {

namespace reader {

namespace {

// An input that holds a chance or a level rather than a measure.
bool holds_a_chance(const ProcedureInput& in) {
    return meaning_has(in, {"probabilit", "proportion", "level", "confidence", "power", "share", "percentile"});
}

bool near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// The number written with a percent sign that a placed value was read from
// ("0.8%" for 0.008); none when the value is also written as it is.
std::optional<double> read_from_percent(const ReadState& s, double v) {
    std::optional<double> written;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number) continue;
        if (near(s.tokens[i].value, v) && v != 0.0) return std::nullopt;
        if (near(s.tokens[i].value, 100.0 * v) && percent_mark(s, i) > 0) written = s.tokens[i].value;
    }
    return written;
}

}  // namespace

// "returns are normal with mean 0.8% and SD 4.2% ... below -5%": a mean and
// a standard deviation both written as percentages are measures in percent,
// not chances; they and every other measure read from a percentage keep the
// numbers written, so the answer is in the question's own unit. A chance
// ("the worst 1%") stays a chance; a mean in percent beside a deviation
// written plainly changes nothing.
void keep_percent_measures(ReadState& s) {
    const ProcedureInput* mean = nullptr;
    const ProcedureInput* deviation = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "number" || holds_a_chance(in)) continue;
        if (!deviation && meaning_has(in, {"standard deviation"})) deviation = &in;
        else if (!mean && meaning_has(in, {"mean"})) mean = &in;
    }
    if (!mean || !deviation) return;
    const auto m = placed_scalar(s, mean->symbol), d = placed_scalar(s, deviation->symbol);
    if (!m || !d || !read_from_percent(s, *m) || !read_from_percent(s, *d)) return;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "number" || holds_a_chance(in)) continue;
        const auto v = placed_scalar(s, in.symbol);
        const auto written = v ? read_from_percent(s, *v) : std::nullopt;
        if (!written) continue;
        // At the standing of the value it replaces, so the later offer holds.
        s.place(in.symbol, InputValue::real(*written), json::Value::from_double(*written), {}, s.standing_of(in.symbol));
    }
}

}  // namespace reader

}  // namespace qv
