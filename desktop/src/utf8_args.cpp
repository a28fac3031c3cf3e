/*
 * Answers the UTF-8 check by handing the view unchanged to utf8::is_valid.
 */
#include "utf8_args.h"

#include "text/utf8.h"

namespace qv::desktop {

bool is_valid_utf8(std::string_view s) { return utf8::is_valid(s); }

}  // namespace qv::desktop
