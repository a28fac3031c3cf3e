// The re module: compiling Python-syntax patterns, matching, split and sub,
// and the re.Match object.
//
// Patterns are rewritten where Python's syntax and the engine's (PCRE2, in
// UTF and Unicode-property mode) differ, then compiled once per thread and
// key (pattern text, flags). Positions seen by scripts count code points; the
// records keep byte offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/iter.h"
#include "runtime/value.h"

struct pcre2_real_code_8;

namespace qv {

// Flag bits accepted by re_compile (any other bit is refused).
inline constexpr int64_t kReIgnoreCase = 2;
inline constexpr int64_t kReMultiline = 8;
inline constexpr int64_t kReDotAll = 16;
inline constexpr int64_t kReVerbose = 64;

struct NamedGroup {
    std::string name;
    uint32_t number;
};
using NamedGroups = std::vector<NamedGroup>;  // in group order

// The payload of a re.Pattern value (shared by the thread's pattern cache).
struct PatternBox final : Shared {
    pcre2_real_code_8* code = nullptr;  // owned; prefix + rewritten pattern
    std::shared_ptr<const NamedGroups> named_groups;
    std::string pattern;                // as the caller gave it
    int64_t flags = 0;
    uint32_t group_count = 0;           // capturing groups, not counting group 0
    PatternBox() = default;
    ~PatternBox() override;
};
using CompiledPattern = PatternBox;

// One group of a match: whether it took part and its byte span.
struct GroupSpan {
    bool matched = false;
    size_t start = 0;
    size_t end = 0;
};

// The payload of a re.Match value. It keeps the subject Str alive, not the pattern.
struct MatchBox final : Shared {
    std::vector<GroupSpan> spans;       // group 0 (the whole match) first
    std::shared_ptr<const NamedGroups> named_groups;
    PyValue subject;                    // the Str that was searched
    size_t subject_len = 0;             // bytes
};
using MatchRecord = MatchBox;

inline const CompiledPattern& pattern_of(const PyValue& v) noexcept { return v.box_as<PatternBox>(); }
inline const MatchRecord& match_of(const PyValue& v) noexcept { return v.box_as<MatchBox>(); }

// Other "re.error: <msg>".
PyError re_error(std::string_view msg);

// A re.Pattern value for (pattern, flags), from the calling thread's cache
// when it was compiled there before. Errors: Unsupported "re flags <n>",
// Other "re.error: ...".
PyResult re_compile(std::string_view pattern, int64_t flags);

// The pattern text handed to the engine (without the flag prefix).
PyOr<std::string> translate_pattern(std::string_view pattern, int64_t flags);

// mode "match", "search" or "fullmatch" (any other mode acts as fullmatch);
// `subject` is a Str; pos counts code points and is clamped to the text.
// A re.Match value, or None.
PyResult re_search(const CompiledPattern& p, std::string_view mode, const PyValue& subject, int64_t pos);

// Whether the whole text matches, without building a match object.
PyOr<bool> re_fullmatch_test(const CompiledPattern& p, std::string_view text);

// Pattern.split: a List of Strs (and None for groups that did not take
// part); maxsplit <= 0 means no limit.
PyResult re_split(const CompiledPattern& p, std::string_view subject, int64_t maxsplit);

// Pattern.sub over every match: repl is a Str template (\1, \g<name>, ...)
// or a Function called with each re.Match; `subject` is a Str.
PyResult re_sub(const CompiledPattern& p, const PyValue& repl, const PyValue& subject);

// ---- Match objects ----

PyValue make_match(const CompiledPattern& p, const PyValue& subject, std::span<const GroupSpan> spans);

// group, groups, start, end, span; any other name is Unsupported "Match.<name>".
PyResult match_method(const MatchRecord& m, std::string_view name, std::span<const PyValue> args);

// The text of the group named by a Str or numbered by an Int, or None when it
// did not take part; Index for anything that names no group (m[g] uses it too).
PyResult match_group(const MatchRecord& m, const PyValue& spec);

// match_group of each specifier, as a Tuple; the first error is the result.
PyResult match_group_values(const MatchRecord& m, std::span<const PyValue> specs);

// The subject's text and the code-point position of a byte offset in it.
std::string_view match_subject(const MatchRecord& m) noexcept;
int64_t match_char_pos(const MatchRecord& m, size_t byte) noexcept;

}  // namespace qv
