// One request input after coercion to the procedure's declared input type:
// the value the engine hands to the native solver for each input symbol.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

// A rectangular matrix of numbers held row after row in one block; a row is
// a view into it.
class NumberMatrix {
public:
    NumberMatrix() = default;
    // `values` holds rows * cols numbers, row after row.
    NumberMatrix(std::vector<double> values, std::size_t rows, std::size_t cols)
        : values_(std::move(values)), rows_(rows), cols_(cols) {}
    // Rows of equal length.
    NumberMatrix(const std::vector<std::vector<double>>& rows) : rows_(rows.size()) {
        // The first row sets the width for the whole matrix. Rows are later found by that width
        // alone, so one of another length would shift every row after it.
        cols_ = rows.empty() ? 0 : rows.front().size();
        values_.reserve(rows_ * cols_);
        for (const std::vector<double>& row : rows) values_.insert(values_.end(), row.begin(), row.end());
    }
    NumberMatrix(std::initializer_list<std::initializer_list<double>> rows) : rows_(rows.size()) {
        cols_ = rows.size() == 0 ? 0 : rows.begin()->size();
        for (const auto& row : rows) values_.insert(values_.end(), row.begin(), row.end());
    }

    // Counts rows, not numbers, so the matrix reads like a vector of rows. Two rows of zero
    // columns have size 2 and are not empty.
    std::size_t size() const noexcept { return rows_; }
    bool empty() const noexcept { return rows_ == 0; }
    std::size_t cols() const noexcept { return cols_; }
    // With 3 columns, row 2 starts at value 6 and covers values 6 to 8. The index is not checked,
    // and the span is valid only while the matrix lives and is not assigned to.
    std::span<const double> operator[](std::size_t row) const noexcept {
        return {values_.data() + row * cols_, cols_};
    }
    // Needs at least one row.
    std::span<const double> front() const noexcept { return (*this)[0]; }
    const std::vector<double>& values() const noexcept { return values_; }

    // Walks the rows by index and builds each span when dereferenced. Since the span is a
    // temporary, there is no element address to give, hence the void pointer type. The matrix must
    // outlive its iterators.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::span<const double>;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::span<const double>;
        Iterator() = default;
        Iterator(const NumberMatrix* m, std::size_t row) : m_(m), row_(row) {}
        std::span<const double> operator*() const noexcept { return (*m_)[row_]; }
        Iterator& operator++() noexcept {
            ++row_;
            return *this;
        }
        Iterator operator++(int) noexcept {
            Iterator was = *this;
            ++row_;
            return was;
        }
        // Looks at the row alone, so only iterators of the same matrix may be compared.
        friend bool operator==(const Iterator& a, const Iterator& b) noexcept { return a.row_ == b.row_; }

    private:
        const NumberMatrix* m_ = nullptr;
        std::size_t row_ = 0;
    };
    Iterator begin() const noexcept { return {this, 0}; }
    Iterator end() const noexcept { return {this, rows_}; }

    // Compares the shape as well as the numbers: a 2 by 3 and a 3 by 2 matrix holding the same six
    // values differ. A NaN makes a matrix unequal even to itself.
    friend bool operator==(const NumberMatrix&, const NumberMatrix&) = default;

private:
    std::vector<double> values_;
    std::size_t rows_ = 0;
    std::size_t cols_ = 0;
};

// An edge without a weight is not equal to one whose weight is 0, as the optional keeps the two
// apart. The ends are compared in order, so A-B and B-A differ too.
struct Edge {
    std::string u;                  // trimmed, never empty
    std::string v;
    std::optional<double> weight;   // finite when present
    friend bool operator==(const Edge&, const Edge&) = default;
};

// A value tagged with its kind. It can be built only through the named factories, and a reader
// should check kind() before calling the matching accessor, because std::get throws
// std::bad_variant_access for any other.
class CoercedInput {
public:
    // Kind numbers follow the variant order below.
    enum class Kind : uint8_t { Number = 0, Integer, Text, Boolean, Vector, Matrix, Edges };
    using Matrix = NumberMatrix;

    // The alternative is picked by position rather than by argument type, since double, int64_t
    // and bool convert into one another and the kind must not depend on that.
    static CoercedInput number(double x) { return CoercedInput(std::in_place_index<0>, x); }
    static CoercedInput integer(int64_t n) { return CoercedInput(std::in_place_index<1>, n); }
    static CoercedInput text(std::string s) { return CoercedInput(std::in_place_index<2>, std::move(s)); }
    static CoercedInput boolean(bool b) { return CoercedInput(std::in_place_index<3>, b); }
    static CoercedInput vector(std::vector<double> xs) { return CoercedInput(std::in_place_index<4>, std::move(xs)); }
    static CoercedInput matrix(Matrix rows) { return CoercedInput(std::in_place_index<5>, std::move(rows)); }
    static CoercedInput edges(std::vector<Edge> es) { return CoercedInput(std::in_place_index<6>, std::move(es)); }

    // The cast is right only while Kind, Payload and the index numbers in the factories and
    // accessors keep one order: edges() fills index 6, which is Kind::Edges. A new kind has to be
    // added in all of them.
    Kind kind() const noexcept { return static_cast<Kind>(v_.index()); }
    double as_number() const { return std::get<0>(v_); }
    int64_t as_integer() const { return std::get<1>(v_); }
    // This and the other accessors returning references point into the object, so the result must
    // not outlive it.
    const std::string& as_text() const { return std::get<2>(v_); }
    bool as_boolean() const { return std::get<3>(v_); }
    const std::vector<double>& as_vector() const { return std::get<4>(v_); }
    const Matrix& as_matrix() const { return std::get<5>(v_); }
    const std::vector<Edge>& as_edges() const { return std::get<6>(v_); }

    // Different kinds are never equal: number(1) and integer(1) differ.
    friend bool operator==(const CoercedInput&, const CoercedInput&) = default;

private:
    using Payload = std::variant<double, int64_t, std::string, bool, std::vector<double>, Matrix, std::vector<Edge>>;
    // Private, so that outside code cannot pair an index with a value of its own choosing.
    template <std::size_t I, class T>
    CoercedInput(std::in_place_index_t<I> i, T&& x) : v_(i, std::forward<T>(x)) {}
    Payload v_;
};

}  // namespace qv
