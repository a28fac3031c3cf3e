// One request input after coercion to the procedure's declared input type:
// the value the engine hands to the native solver for each input symbol.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

struct Edge {
    std::string u;                  // trimmed, never empty
    std::string v;
    std::optional<double> weight;   // finite when present
    friend bool operator==(const Edge&, const Edge&) = default;
};

class CoercedInput {
public:
    // Kind numbers follow the variant order below.
    enum class Kind : uint8_t { Number = 0, Integer, Text, Boolean, Vector, Matrix, Edges };
    using Matrix = std::vector<std::vector<double>>;

    static CoercedInput number(double x) { return CoercedInput(std::in_place_index<0>, x); }
    static CoercedInput integer(int64_t n) { return CoercedInput(std::in_place_index<1>, n); }
    static CoercedInput text(std::string s) { return CoercedInput(std::in_place_index<2>, std::move(s)); }
    static CoercedInput boolean(bool b) { return CoercedInput(std::in_place_index<3>, b); }
    static CoercedInput vector(std::vector<double> xs) { return CoercedInput(std::in_place_index<4>, std::move(xs)); }
    static CoercedInput matrix(Matrix rows) { return CoercedInput(std::in_place_index<5>, std::move(rows)); }
    static CoercedInput edges(std::vector<Edge> es) { return CoercedInput(std::in_place_index<6>, std::move(es)); }

    Kind kind() const noexcept { return static_cast<Kind>(v_.index()); }
    double as_number() const { return std::get<0>(v_); }
    int64_t as_integer() const { return std::get<1>(v_); }
    const std::string& as_text() const { return std::get<2>(v_); }
    bool as_boolean() const { return std::get<3>(v_); }
    const std::vector<double>& as_vector() const { return std::get<4>(v_); }
    const Matrix& as_matrix() const { return std::get<5>(v_); }
    const std::vector<Edge>& as_edges() const { return std::get<6>(v_); }

    friend bool operator==(const CoercedInput&, const CoercedInput&) = default;

private:
    using Payload = std::variant<double, int64_t, std::string, bool, std::vector<double>, Matrix, std::vector<Edge>>;
    template <std::size_t I, class T>
    CoercedInput(std::in_place_index_t<I> i, T&& x) : v_(i, std::forward<T>(x)) {}
    Payload v_;
};

}  // namespace qv
