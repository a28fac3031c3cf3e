// Message composition of the validators: literal pieces and the texts of
// values as a formatted-message field shows them (a Str unquoted, an Int its
// digits, a Float its repr), made a Value error.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/value.h"

namespace qv::stats::detail {

using MessagePiece = std::variant<std::string_view, const PyValue*>;

// The Value error of the assembled message; a failure to format a piece
// (none is expected for the values validators quote) is returned instead.
inline PyError message_error(std::initializer_list<MessagePiece> pieces) {
    std::string text;
    for (const MessagePiece& p : pieces) {
        if (const auto* lit = std::get_if<std::string_view>(&p)) {
            text.append(*lit);
        } else {
            PyResult field = format_int(*std::get<const PyValue*>(p), std::string_view());
            if (!field.ok()) return std::move(field.error());
            text.append(value_to_string(field.value()));
        }
    }
    return value_error(value_to_string(make_str_owned(std::move(text))));
}

inline bool is_plain_number(const PyValue& v) noexcept {
    return v.is(Tag::Bool) || v.is(Tag::Int) || v.is(Tag::BigInt) || v.is(Tag::Float);
}

}  // namespace qv::stats::detail
