// Reading records out of parsed JSON strictly: known fields by name (or by
// position in the array form), unknown ones skipped, a repeated or missing
// field an error that names its place in the text.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.h"

namespace qv::desktop::detail {

class RecordReader {
public:
    explicit RecordReader(std::string_view text) : text_(text) {}

    // "{what} at line {} column {}" for the place of `v` (or the text's end).
    std::string at(const json::Value& v, std::string_view what) const;

    // The fields of record `v` named `names`: one pointer each, null where
    // absent and `required` is false. Empty result with `error` set on a
    // failure. `array_form` also accepts an array of values in field order.
    struct Field {
        std::string_view name;
        bool required;
    };
    std::optional<std::vector<const json::Value*>> fields(const json::Value& v, std::string_view record,
                                                          std::initializer_list<Field> names, bool array_form);

    // Type checks that set `error` on a mismatch.
    const std::string* text(const json::Value& v, std::string_view field);
    bool is(const json::Value& v, json::Kind kind, std::string_view field);

    std::string error;

private:
    std::string_view text_;
};

}  // namespace qv::desktop::detail
