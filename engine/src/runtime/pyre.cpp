#include "runtime/pyre.h"

namespace qv {

PatternBox::~PatternBox() = default;
PyError re_error(std::string_view msg) { return other_error("re.error: " + std::string(msg)); }
PyResult re_compile(std::string_view, int64_t) { return unsupported("not built yet"); }
PyOr<std::string> translate_pattern(std::string_view, int64_t) { return unsupported("not built yet"); }
PyResult re_search(const CompiledPattern&, std::string_view, const PyValue&, int64_t) {
    return unsupported("not built yet");
}
PyOr<bool> re_fullmatch_test(const CompiledPattern&, std::string_view) { return unsupported("not built yet"); }
PyResult re_split(const CompiledPattern&, std::string_view, int64_t) { return unsupported("not built yet"); }
PyResult re_sub(const CompiledPattern&, const PyValue&, const PyValue&) { return unsupported("not built yet"); }
PyValue make_match(const CompiledPattern&, const PyValue&, std::span<const GroupSpan>) { return PyValue(); }
PyResult match_method(const MatchRecord&, std::string_view, std::span<const PyValue>) {
    return unsupported("not built yet");
}
PyResult match_group(const MatchRecord&, const PyValue&) { return unsupported("not built yet"); }
PyResult match_group_values(const MatchRecord&, std::span<const PyValue>) { return unsupported("not built yet"); }
std::string_view match_subject(const MatchRecord& m) noexcept {
    return m.subject.is(Tag::Str) ? std::string_view(m.subject.as_str()) : std::string_view();
}
int64_t match_char_pos(const MatchRecord& m, size_t byte) noexcept {
    std::string_view s = match_subject(m);
    int64_t n = 0;
    for (size_t i = 0; i < byte && i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace qv
