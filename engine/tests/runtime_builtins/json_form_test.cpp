// Coerced inputs to values, values to JSON, and a statistics procedure
// written only against the runtime that runs from one to the other.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "compute/input_value.h"
#include "json/json.h"
#include "runtime/builtins.h"
#include "runtime/iter.h"
#include "runtime/json_form.h"
#include "runtime/methods.h"
#include "runtime/ops.h"
#include "runtime/text.h"
#include "test_values.h"

namespace qv {
namespace {

using namespace testing;  // the short constructors of test_values.h

// Follows data from coerced inputs through runtime values to JSON text. The first tests pin down
// each half by itself, value_to_json through js and input_to_value through repr. The last one
// joins them: mean_and_variance takes a coerced vector, works only with runtime operations and
// returns a Dict, whose entries are then written in order and compared with recorded text. Cyclic
// and very deep containers get tests of their own because a plain recursive writer would not end
// or would exhaust the stack.
std::string js(const PyValue& v) { return json::write(value_to_json(v)); }

TEST(ValueToJson, ScalarsAndNumbers) {
    EXPECT_EQ(js(PyValue::none()), "null");
    EXPECT_EQ(js(PyValue::boolean(true)), "true");
    EXPECT_EQ(js(I(-42)), "-42");
    EXPECT_EQ(js(I(std::numeric_limits<int64_t>::min())), "-9223372036854775808");
    // 2 to the power 63 is one more than the largest int64, so it has to keep all its digits as a
    // big integer.
    EXPECT_EQ(js(normalize_int(ExactInt(1).shl(63))), "9223372036854775808");
    EXPECT_EQ(js(normalize_int(ExactInt(-3).shl(200))),
              "-4820814132776970826625886277023487807566608981348378505904128");
    EXPECT_EQ(js(normalize_int(ExactInt(10).pow(4300))), "null");  // 4301 digits: no text form
    // JSON output drops the sign of a zero, although repr keeps it, as the vector case of
    // InputToValue shows.
    EXPECT_EQ(js(F(-0.0)), "0.0");
    EXPECT_EQ(js(F(0.1)), "0.1");
    EXPECT_EQ(js(F(1e16)), "1e+16");
    EXPECT_EQ(js(F(kNaN)), "null");
    EXPECT_EQ(js(F(kInf)), "null");
    EXPECT_EQ(js(F(-kInf)), "null");
    // Each part follows the rules for a float by itself, so a NaN imaginary part becomes null and
    // the real part stays.
    EXPECT_EQ(js(PyValue::complex(1.0, kNaN)), "{\"re\":1.0,\"im\":null}");
    EXPECT_EQ(js(PyValue::complex(-0.0, 2.5)), "{\"re\":0.0,\"im\":2.5}");
    EXPECT_EQ(js(make_fraction(Rational::from_i64(1, 3))), "0.3333333333333333");
    // A fraction is written as its nearest double. 10 to the power 400 is beyond the double range
    // of about 1.8e308, so it becomes null like an infinity.
    EXPECT_EQ(js(make_fraction(Rational(ExactInt(10).pow(400)))), "null");
    EXPECT_EQ(js(S("é\"\n")), "\"é\\\"\\n\"");
    EXPECT_EQ(js(make_function([](std::span<const PyValue>) -> PyResult { return PyValue::none(); })), "null");
}

TEST(ValueToJson, Containers) {
    // Tuples, lists and sets all turn into arrays, the set in the order its items were given.
    EXPECT_EQ(js(T({L({T({I(1)}), I(2)}), make_set_from_items({I(3), I(4)})})), "[[[1],2],[3,4]]");
    // Keys are written with str(); a later key with the same text replaces the value in place.
    PyValue d = make_dict({{I(1), S("a")}, {S("x"), I(0)}, {S("1"), S("b")}, {T({I(1), I(2)}), PyValue::boolean(true)},
                           {PyValue::boolean(true), PyValue::none()}});
    // 1 and "1" share the text "1", so "b" replaces "a" but keeps the first position. True is
    // written as "True" and so stays a separate key, even though the runtime counts it as equal to
    // 1.
    EXPECT_EQ(js(d), "{\"1\":\"b\",\"x\":0,\"(1, 2)\":true,\"True\":null}");
    EXPECT_EQ(js(make_dict({})), "{}");
    const PyValue items[] = {I(1), F(kNaN)};
    EXPECT_EQ(json::write(json_array(items)), "[1,null]");
}

TEST(ValueToJson, SelfContainingContainersBecomeNull) {
    PyValue a = L({I(1)});
    a.list_items().push_back(a);
    EXPECT_EQ(js(a), "[1,null]");
    PyValue d = make_dict({});
    d.dict_items().emplace_back(S("me"), d);
    // Here the cycle runs through another container: the Dict holds a list that holds the Dict.
    // The null appears where the Dict is met again, inside the list.
    d.dict_items().emplace_back(S("list"), L({d}));
    EXPECT_EQ(js(d), "{\"me\":null,\"list\":[null]}");
    // The same container twice side by side is no cycle.
    PyValue shared = L({I(7)});
    EXPECT_EQ(js(L({shared, shared})), "[[7],[7]]");
    // The cycles are broken by hand once the checks are done, since containers that hold
    // themselves would otherwise never be released.
    a.list_items().clear();
    d.dict_items().clear();
}

TEST(ValueToJson, DeepNestingIsBounded) {
    PyValue v = L({});
    for (int i = 0; i < 5000; ++i) v = L({v});
    const std::string text = js(v);
    // The value contains nothing but lists, so a null in the text can come only from the depth
    // limit.
    EXPECT_NE(text.find("null"), std::string::npos);
    // Unwind iteratively so the test itself does not recurse 5000 deep on release.
    while (v.is(Tag::List) && !v.list_items().empty()) {
        // The inner list is copied out first because it lives in storage that the assignment to v
        // may release. Holding it also keeps the deeper levels alive, so one level is freed per
        // pass.
        PyValue inner = v.list_items()[0];
        v = inner;
    }
}

TEST(InputToValue, EveryKind) {
    EXPECT_EQ(repr(input_to_value(CoercedInput::number(2.5))), "2.5");
    EXPECT_EQ(input_to_value(CoercedInput::integer(7)).tag(), Tag::Int);
    EXPECT_EQ(repr(input_to_value(CoercedInput::text("añb"))), "'añb'");
    EXPECT_EQ(repr(input_to_value(CoercedInput::boolean(false))), "False");
    EXPECT_EQ(repr(input_to_value(CoercedInput::vector({}))), "[]");
    EXPECT_EQ(repr(input_to_value(CoercedInput::vector({1.0, -0.0}))), "[1.0, -0.0]");
    EXPECT_EQ(repr(input_to_value(CoercedInput::matrix({{1, 2}, {3, 4}}))), "[[1.0, 2.0], [3.0, 4.0]]");
    EXPECT_EQ(repr(input_to_value(CoercedInput::edges({{"A", "B", 4.0}, {"B", "C", std::nullopt}}))),
              "[('A', 'B', 4.0), ('B', 'C')]");
}

// A compute body as the statistics procedures are written: every step a
// runtime operation, the result a Dict of named outputs.
PyResult mean_and_variance(const CoercedInput& input) {
    PyValue xs = input_to_value(input);
    PyResult n = builtin_len(xs);
    if (!n.ok()) return n;
    PyResult total = builtin_sum(xs);
    if (!total.ok()) return total;
    PyResult mean = op_truediv(total.value(), n.value());
    if (!mean.ok()) return mean;
    std::vector<PyValue> squares;
    PyOr<PyIter> it = make_iter(xs);
    if (!it.ok()) return std::move(it.error());
    // Collects the squared deviations. For the inputs 1, 2, 3 the mean is 2, the squares are 1, 0,
    // 1 with sum 2, and dividing by 3 - 1 gives a variance of 1.
    while (OptValue x = iter_next(it.value())) {
        PyResult dev = op_sub(*x, mean.value());
        if (!dev.ok()) return dev;
        PyResult sq = op_mul(dev.value(), dev.value());
        if (!sq.ok()) return sq;
        squares.push_back(sq.take());
    }
    PyResult ss = builtin_sum(make_list(std::move(squares)));
    if (!ss.ok()) return ss;
    PyResult dof = op_sub(n.value(), I(1));
    if (!dof.ok()) return dof;
    PyResult var = op_truediv(ss.value(), dof.value());
    if (!var.ok()) return var;
    // Negative zero times a positive variance is negative zero, which takes the dropped sign
    // through the whole path.
    PyResult negated = op_mul(F(-0.0), var.value());
    if (!negated.ok()) return negated;
    // Infinity minus infinity is NaN, so this output should arrive as null.
    PyResult undefined = op_sub(F(kInf), F(kInf));
    if (!undefined.ok()) return undefined;
    // 2 to the power 62 fits in an int64 but its double does not, so the product has to move to a
    // big integer, and the next product starts from one.
    PyResult big = op_mul(I(int64_t{1} << 62), I(2));
    if (!big.ok()) return big;
    PyResult weight = op_mul(big.value(), n.value());
    if (!weight.ok()) return weight;
    std::vector<PyValue> labels;
    for (int64_t i = 0; i < n.value().as_int(); ++i) {
        PyResult label = op_add(S("x"), make_str(repr(I(i))));
        if (!label.ok()) return label;
        labels.push_back(label.take());
    }
    PyValue out = make_dict({});
    for (auto& [key, value] : std::vector<std::pair<const char*, PyValue>>{
             {"n", n.value()}, {"mean", mean.value()}, {"variance", var.value()},
             {"negated_spread", negated.value()}, {"undefined", undefined.value()}, {"big", big.value()},
             {"count_weight", weight.value()}, {"labels", make_list(std::move(labels))}}) {
        // Insertion order matters: the expected text lists the outputs in the order of this table.
        PyStatus st = setitem(out, S(key), value);
        if (!st.ok()) return std::move(st.error());
    }
    return out;
}

TEST(Procedure, MeanAndVarianceFromCoercedInputToJson) {
    const nlohmann::json doc = nlohmann::json::parse(testing::read_file(QV_TEST_DATA "/procedure_cases.json"));
    for (const auto& c : doc["cases"]) {
        const auto xs = c["inputs"].get<std::vector<double>>();
        SCOPED_TRACE(c["json"].get<std::string>());
        PyResult r = mean_and_variance(CoercedInput::vector(xs));
        ASSERT_TRUE(r.ok()) << py_error_debug(r.error());
        // Outputs are written in the order of the Dict, one JSON value each.
        json::Value answer = json::Value::object();
        PyResult items = call_method(r.value(), "items", {});
        ASSERT_TRUE(items.ok());
        for (const PyValue& pair : items.value().list_items())
            answer.append(pair.tuple_items()[0].as_str(), value_to_json(pair.tuple_items()[1]));
        EXPECT_EQ(json::write(answer), c["json"].get<std::string>());
    }
}

}  // namespace
}  // namespace qv
