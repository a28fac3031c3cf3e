// The one result type of the program: a value, or the error that stopped it.
//
//     Result<Unit>                 a value or the text of a failure
//     Result<double, PyError>      a value or a runtime error (Expected)
//     Result<json::Value, ParseError>
//
// Construction from either side is implicit, so a function can `return
// value;` or `return error;`; where the error converts to the value type (a
// text failure of a text), the error is made with Result::fail. Errors are
// values: nothing here throws.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace qv {

template <class T, class E = std::string>
class Result {
public:
    Result(T v) noexcept(std::is_nothrow_move_constructible_v<T>)  // NOLINT: implicit on purpose
        : r_(std::in_place_index<0>, std::move(v)) {}
    // Implicit only where it cannot be taken for a value.
    template <class U = E, std::enable_if_t<!std::is_convertible_v<U, T>, int> = 0>
    Result(E e) noexcept(std::is_nothrow_move_constructible_v<E>)  // NOLINT: implicit on purpose
        : r_(std::in_place_index<1>, std::move(e)) {}
    static Result fail(E e) { return Result(std::in_place_index<1>, std::move(e)); }

    bool ok() const noexcept { return r_.index() == 0; }
    explicit operator bool() const noexcept { return ok(); }

    // Only when ok().
    T& value() & noexcept { return *std::get_if<0>(&r_); }
    const T& value() const& noexcept { return *std::get_if<0>(&r_); }
    T&& value() && noexcept { return std::move(*std::get_if<0>(&r_)); }
    T take() noexcept { return std::move(*std::get_if<0>(&r_)); }
    T& operator*() noexcept { return value(); }
    const T& operator*() const noexcept { return value(); }
    T* operator->() noexcept { return std::get_if<0>(&r_); }
    const T* operator->() const noexcept { return std::get_if<0>(&r_); }

    // Only when !ok().
    E& error() noexcept { return *std::get_if<1>(&r_); }
    const E& error() const noexcept { return *std::get_if<1>(&r_); }
    E take_error() noexcept { return std::move(*std::get_if<1>(&r_)); }

private:
    template <std::size_t I, class A>
    Result(std::in_place_index_t<I> i, A&& a) : r_(i, std::forward<A>(a)) {}
    std::variant<T, E> r_;
};

}  // namespace qv
