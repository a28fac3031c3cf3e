// The name of an error kind as the test tables write it ("ZeroDivision").
#pragma once

#include <string>

#include "runtime/value.h"

namespace qv::test {

inline std::string kind_name(ErrKind k) {
    switch (k) {
        case ErrKind::Value: return "Value";
        case ErrKind::ZeroDivision: return "ZeroDivision";
        case ErrKind::Overflow: return "Overflow";
        case ErrKind::Type: return "Type";
        case ErrKind::Key: return "Key";
        case ErrKind::Index: return "Index";
        case ErrKind::Unsupported: return "Unsupported";
        case ErrKind::Other: return "Other";
    }
    return "?";
}

}  // namespace qv::test
