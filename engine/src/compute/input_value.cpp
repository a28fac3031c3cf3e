/*
 * Builds a fresh runtime value by switching on the kind of the coerced input. Scalars and text
 * convert in one call, while a matrix or an edge list is gathered into a vector of finished
 * members that is then moved into one outer list.
 */
#include "compute/input_value.h"



namespace qv {

PyValue input_to_value(const CoercedInput& in) {
    switch (in.kind()) {
        case CoercedInput::Kind::Number: return PyValue::real(in.as_number());
        case CoercedInput::Kind::Integer: return PyValue::integer(in.as_integer());
        case CoercedInput::Kind::Text: return make_str(in.as_text());
        case CoercedInput::Kind::Boolean: return PyValue::boolean(in.as_boolean());
        case CoercedInput::Kind::Vector: return make_float_list(in.as_vector());
        case CoercedInput::Kind::Matrix: {
            std::vector<PyValue> rows;
            rows.reserve(in.as_matrix().size());
            for (const auto& row : in.as_matrix()) rows.push_back(make_float_list(row));
            return make_list(std::move(rows));
        }
        case CoercedInput::Kind::Edges: {
            std::vector<PyValue> edges;
            edges.reserve(in.as_edges().size());
            for (const Edge& e : in.as_edges()) {
                std::vector<PyValue> t{make_str(e.u), make_str(e.v)};
                // An unweighted edge stays a pair: the tuple's length alone tells whether a weight
                // was given.
                if (e.weight) t.push_back(PyValue::real(*e.weight));
                edges.push_back(make_tuple(std::move(t)));
            }
            return make_list(std::move(edges));
        }
    }
    return PyValue::none();
}

}  // namespace qv
