/*
 * Checks parsed JSON values against an expected record shape and words the failures. fields() maps
 * a record to pointers in the order of the requested names, and text() and is() check single
 * values. Each failure stores a message in `error`, placed by at(), and returns an empty result;
 * success does not clear an older message.
 */
#include "data/record_reader.h"

namespace qv::desktop::detail {

// A value without a source offset is reported at the end of the text. The reader holds only a
// view, so the text must outlive it.
std::string RecordReader::at(const json::Value& v, std::string_view what) const {
    const std::size_t offset = v.source_offset() == json::Value::no_offset ? text_.size() : v.source_offset();
    const json::Location where = json::locate(text_, offset);
    return std::string(what) + " at line " + std::to_string(where.line) + " column " + std::to_string(where.column);
}

// The pointers lead into `v` and are valid only while it lives unchanged.
std::optional<std::vector<const json::Value*>> RecordReader::fields(const json::Value& v, std::string_view record,
                                                                    std::initializer_list<Field> names,
                                                                    bool array_form) {
    std::vector<const json::Value*> out(names.size(), nullptr);
    if (v.is_array() && array_form) {
        if (v.size() != names.size()) {
            error = at(v, "invalid length " + std::to_string(v.size()) + ", expected " + std::string(record) +
                              " with " + std::to_string(names.size()) + " elements");
            return std::nullopt;
        }
        for (std::size_t i = 0; i < names.size(); ++i) out[i] = &v.at(i);
        return out;
    }
    if (!v.is_object()) {
        error = at(v, "invalid type: " + std::string(json::kind_name(v.kind())) + ", expected " + std::string(record));
        return std::nullopt;
    }
    for (const json::Member& m : v.members()) {
        std::size_t i = 0;
        for (const Field& f : names) {
            if (f.name == m.key) {
                // A filled place doubles as the mark for a name already seen. This catches repeats
                // only if the parser kept them as separate members.
                if (out[i] != nullptr) {
                    error = at(m.value, "duplicate field `" + m.key + "`");
                    return std::nullopt;
                }
                out[i] = &m.value;
                break;
            }
            ++i;
        }
    }
    std::size_t i = 0;
    for (const Field& f : names) {
        // A member whose value is JSON null still has a pointer, so it counts as present; its type
        // is left to the caller's checks.
        if (f.required && out[i] == nullptr) {
            error = at(v, "missing field `" + std::string(f.name) + "`");
            return std::nullopt;
        }
        ++i;
    }
    return out;
}

const std::string* RecordReader::text(const json::Value& v, std::string_view field) {
    if (const std::string* s = v.if_string()) return s;
    error = at(v, "invalid type: " + std::string(json::kind_name(v.kind())) + ", expected a string for `" +
                      std::string(field) + "`");
    return nullptr;
}

bool RecordReader::is(const json::Value& v, json::Kind kind, std::string_view field) {
    if (v.kind() == kind) return true;
    error = at(v, "invalid type: " + std::string(json::kind_name(v.kind())) + ", expected " +
                      std::string(json::kind_name(kind)) + " for `" + std::string(field) + "`");
    return false;
}

}  // namespace qv::desktop::detail
