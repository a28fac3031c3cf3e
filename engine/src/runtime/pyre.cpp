// The re module: rewriting Python patterns for PCRE2, the per-thread pattern
// cache, match/search/fullmatch at a position, enumeration and split.
// Match objects and sub are in pyre_sub.cpp.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <string>
#include <unordered_map>

#include "runtime/pyre.h"
#include "runtime/pyre_engine.h"
#include "text/ascii.h"

namespace qv {

namespace {

// The four bits add up to 90. re_compile refuses a value with a bit outside them, so 256 ends as
// "re flags 256" instead of being dropped silently.
constexpr int64_t kAcceptedFlags = kReIgnoreCase | kReMultiline | kReDotAll | kReVerbose;

// Backtracking bounds: a runaway pattern fails with re.error instead of
// running for minutes. The match limit counts internal match calls (about a
// tenth of a second of work); the heap for backtracking frames is capped at
// 512 MiB (the limit is in KiB) instead of the engine's 20 GiB.
constexpr uint32_t kMatchLimit = 10'000'000;
constexpr uint32_t kDepthLimit = 10'000'000;
constexpr uint32_t kHeapLimitKiB = 512 * 1024;

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Byte length of the character at i, read from its lead byte alone; needs i < s.size(). A stray
// continuation byte counts as one, and a sequence cut off by the end gives just the bytes left.
// The result is therefore at least 1, and a loop that adds it moves forward without passing the
// end.
size_t utf8_char_len(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return i + n <= s.size() ? n : s.size() - i;
}

// A quantifier body between braces: digits, digits ",", digits "," digits,
// or "," digits.
bool is_quantifier_body(std::string_view b) {
    // Without a comma, lo becomes the whole body and hi stays empty. "2,5" splits into "2" and
    // "5", and "3," passes with an empty hi, while "," and "" fail because digits refuses empty
    // text.
    size_t comma = b.find(',');
    std::string_view lo = b.substr(0, comma);
    std::string_view hi = comma == std::string_view::npos ? std::string_view() : b.substr(comma + 1);
    auto digits = [](std::string_view d) {
        if (d.empty()) return false;
        for (char c : d)
            if (!is_ascii_digit(c)) return false;
        return true;
    };
    if (comma == std::string_view::npos) return digits(lo);
    if (lo.empty()) return digits(hi);
    return digits(lo) && (hi.empty() || digits(hi));
}

// The flag letters of a global inline group "(?...)" at the very start.
std::string_view leading_inline_flags(std::string_view p) {
    // "(?ix)a" gives "ix". "(?:a)" stops at i == 2, and "(?i:a)" or "(?P<n>a)" stop at a character
    // other than ')', so scoped flags and other groups give an empty view.
    if (p.size() < 3 || p[0] != '(' || p[1] != '?') return {};
    size_t i = 2;
    while (i < p.size() && is_ascii_letter(p[i])) ++i;
    if (i == 2 || i >= p.size() || p[i] != ')') return {};
    return p.substr(2, i - 2);
}

// Python's \s also takes the four information separators U+001C..U+001F,
// which PCRE2's Unicode \s does not.
constexpr std::string_view kSpaceExtra = "\\x1c-\\x1f";

// ---- Engine contexts, one set per thread ----

struct EngineContexts {
    pcre2_compile_context* compile = nullptr;
    pcre2_match_context* match = nullptr;
    pcre2_match_data* data = nullptr;
    // Capacity of data in offset pairs: one for the whole match and one per group.
    uint32_t data_pairs = 0;
    EngineContexts() {
        compile = pcre2_compile_context_create(nullptr);
        // With LF as the newline, '.', '^' and '$' take a lone "\r" as an ordinary character, as
        // Python does.
        pcre2_set_newline(compile, PCRE2_NEWLINE_LF);
        pcre2_set_bsr(compile, PCRE2_BSR_UNICODE);
        match = pcre2_match_context_create(nullptr);
        pcre2_set_match_limit(match, kMatchLimit);
        pcre2_set_depth_limit(match, kDepthLimit);
        pcre2_set_heap_limit(match, kHeapLimitKiB);
    }
    // data is still null on a thread that has compiled but not matched; PCRE2's free functions
    // accept null.
    ~EngineContexts() {
        pcre2_match_data_free(data);
        pcre2_match_context_free(match);
        pcre2_compile_context_free(compile);
    }
    // A copy would free the same handles twice.
    EngineContexts(const EngineContexts&) = delete;
    EngineContexts& operator=(const EngineContexts&) = delete;

    // Grows the block when a pattern needs more pairs than it holds, and reuses it otherwise. The
    // next match on the thread overwrites it, so results must be copied out first, as engine_match
    // does into spans.
    pcre2_match_data* data_for(uint32_t pairs) {
        if (!data || data_pairs < pairs) {
            pcre2_match_data_free(data);
            data = pcre2_match_data_create(pairs, nullptr);
            data_pairs = pairs;
        }
        return data;
    }
};

// PCRE2 match data must not be used by two matches at once; a set per thread meets that without a
// lock.
EngineContexts& contexts() {
    thread_local EngineContexts c;
    return c;
}

std::string engine_message(int code) {
    PCRE2_UCHAR buf[256];
    int n = pcre2_get_error_message(code, buf, sizeof buf);
    // A negative n means that PCRE2 does not know the code or the buffer was too small; otherwise
    // n is the length without the closing zero.
    if (n < 0) return "engine error " + std::to_string(code);
    return std::string(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
}

}  // namespace

PatternBox::~PatternBox() { pcre2_code_free(code); }

PyError re_error(std::string_view msg) { return other_error("re.error: " + std::string(msg)); }

// Rewrites in one pass, with in_class as the only syntax state carried between rounds; each branch
// moves i past what it has consumed. Only the differences between the two syntaxes are handled
// here. Other mistakes, such as an unclosed group, pass through and are reported by pcre2_compile.
PyOr<std::string> translate_pattern(std::string_view pattern, int64_t flags) {
    // Verbose mode can come from the argument or from a leading "(?x)". It must be known before
    // the walk, because it decides whether '#' starts a comment.
    bool verbose = (flags & kReVerbose) != 0 || leading_inline_flags(pattern).find('x') != std::string_view::npos;
    std::string out;
    out.reserve(pattern.size() + 16);
    bool in_class = false;
    size_t i = 0;
    const size_t n = pattern.size();
    while (i < n) {
        char c = pattern[i];
        if (c == '\\') {
            if (i + 1 >= n) return re_error("bad escape (end of pattern)");
            char e = pattern[i + 1];
            // Escaped punctuation, digits and non-ASCII characters are copied together with their
            // backslash. Taking the pair in one step keeps "\]" from closing a class and "\[" from
            // opening one, and the full character length keeps a multi-byte character whole.
            if (!is_ascii_letter(e)) {
                size_t len = utf8_char_len(pattern, i + 1);
                out.append(pattern.substr(i, 1 + len));
                i += 1 + len;
                continue;
            }
            i += 2;
            switch (e) {
                case 'Z':
                case 'A':
                case 'B':
                    // Anchors only exist outside a class; PCRE2's \Z would
                    // also match before a final newline.
                    if (in_class) return re_error(std::string("bad escape \\") + e);
                    out += e == 'Z' ? "\\z" : e == 'A' ? "\\A" : "\\B";
                    break;
                case 'v': out += "\\x0b"; break;  // PCRE2's \v is a class of vertical space
                case 's':
                    // Inside a class the extra range joins the members already there; outside, the
                    // escape needs a class of its own, so "\s+" becomes "[\s\x1c-\x1f]+" and the
                    // quantifier still applies to the whole set.
                    if (in_class) {
                        out.append(kSpaceExtra).append("\\s");
                    } else {
                        out.append("[\\s").append(kSpaceExtra).append("]");
                    }
                    break;
                case 'S':
                    if (in_class) {
                        out += "\\S";
                    } else {
                        out.append("[^\\s").append(kSpaceExtra).append("]");
                    }
                    break;
                case 'u':
                case 'U': {
                    size_t want = e == 'u' ? 4 : 8;
                    size_t k = 0;
                    while (k < want && i + k < n && is_hex(pattern[i + k])) ++k;
                    if (k < want)
                        return re_error(std::string("incomplete escape \\") + e + std::string(pattern.substr(i, k)));
                    out.append("\\x{").append(pattern.substr(i, want)).append("}");
                    i += want;
                    break;
                }
                case 'a':
                case 'b':
                case 'd':
                case 'D':
                case 'f':
                case 'n':
                case 'r':
                case 't':
                case 'w':
                case 'W':
                case 'x':
                    out += '\\';
                    out += e;
                    break;
                default:
                    // Other letters are errors in Python; in PCRE2 many have
                    // meanings of their own (\Q, \K, \h, \R ...).
                    return re_error(std::string("bad escape \\") + e);
            }
            continue;
        }
        // Quantifiers, groups and '#' have no meaning inside a class, so this branch must come
        // before the switch below.
        if (in_class) {
            if (c == '[') {
                out += "\\[";  // no POSIX [:classes:] and no nested sets
            } else {
                if (c == ']') in_class = false;
                out += c;
            }
            ++i;
            continue;
        }
        switch (c) {
            case '[':
                out += '[';
                ++i;
                if (i < n && pattern[i] == '^') {
                    out += '^';
                    ++i;
                }
                // A ']' in first place is a member, not the end: "[]a]" becomes "[\]a]". It is
                // consumed before in_class is set, so the branch above does not take it for the
                // closing bracket.
                if (i < n && pattern[i] == ']') {
                    out += "\\]";
                    ++i;
                }
                in_class = true;
                break;
            case '{': {
                size_t close = pattern.find('}', i + 1);
                if (close != std::string_view::npos) {
                    std::string_view body = pattern.substr(i + 1, close - i - 1);
                    // A valid body is copied whole, with a missing lower bound written out:
                    // "a{,3}" becomes "a{0,3}". body[0] exists because an empty body is refused.
                    // For anything else just the brace is escaped and the body goes through the
                    // loop again, so "a{x}" becomes "a\{x\}".
                    if (is_quantifier_body(body)) {
                        out += '{';
                        if (body[0] == ',') out += '0';
                        out.append(body).append("}");
                        i = close + 1;
                        break;
                    }
                }
                out += "\\{";
                ++i;
                break;
            }
            // The closing brace of a quantifier was consumed with its opening one, so a '}' that
            // arrives here is plain text.
            case '}':
                out += "\\}";
                ++i;
                break;
            case '(':
                // "(*" opens PCRE2's verbs and start-of-pattern options
                // (match limits among them); in Python it is an error.
                if (i + 1 < n && pattern[i + 1] == '*') return re_error("nothing to repeat");
                out += c;
                ++i;
                break;
            case '#':
                if (verbose) {
                    // A comment runs to the end of the line; brackets in it are text.
                    size_t end = pattern.find('\n', i);
                    // The newline is left for the next round. An escaped '#' and one inside a
                    // class were handled earlier and do not start a comment.
                    if (end == std::string_view::npos) end = n;
                    out.append(pattern.substr(i, end - i));
                    i = end;
                    break;
                }
                out += c;
                ++i;
                break;
            default:
                out += c;
                ++i;
                break;
        }
    }
    return out;
}

// Looks in the thread's cache, then checks the flags, rewrites, compiles and reads the group
// table. Only a successful compile is stored, so a failing pattern goes through the same steps and
// fails again on each call.
PyResult re_compile(std::string_view pattern, int64_t flags) {
    thread_local std::unordered_map<std::string, PyValue> cache;
    std::string key = std::to_string(flags);
    // The zero byte separates the number from the text. Without it, flags 2 with pattern "4" and
    // flags 24 with an empty pattern would share the key "24".
    key += '\0';
    key.append(pattern);
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    if ((flags & ~kAcceptedFlags) != 0) return unsupported("re flags " + std::to_string(flags));
    std::string text;
    // Flags travel as an inline group in front of the text, so 10 becomes "(?im)". box->pattern
    // keeps the caller's text without it.
    if (flags != 0) {
        text = "(?";
        if (flags & kReIgnoreCase) text += 'i';
        if (flags & kReMultiline) text += 'm';
        if (flags & kReDotAll) text += 's';
        if (flags & kReVerbose) text += 'x';
        text += ')';
    }
    auto translated = translate_pattern(pattern, flags);
    if (!translated.ok()) return translated.error();
    text += translated.value();

    int code_err = 0;
    PCRE2_SIZE err_offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                                     PCRE2_UTF | PCRE2_UCP, &code_err, &err_offset, contexts().compile);
    if (!code) return re_error(engine_message(code_err));

    auto* box = new PatternBox();
    box->code = code;
    box->pattern = std::string(pattern);
    box->flags = flags;
    uint32_t count = 0, name_count = 0, entry_size = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &count);
    pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &name_count);
    pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entry_size);
    pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &table);
    box->group_count = count;
    auto names = std::make_shared<NamedGroups>();
    for (uint32_t k = 0; k < name_count; ++k) {
        PCRE2_SPTR entry = table + static_cast<size_t>(k) * entry_size;
        // An entry holds the group number in two bytes, high byte first, then the zero-terminated
        // name: bytes 1 and 2 mean group 258.
        uint32_t number = (static_cast<uint32_t>(entry[0]) << 8) | entry[1];
        names->push_back({std::string(reinterpret_cast<const char*>(entry + 2)), number});
    }
    // The engine lists names alphabetically; callers see them in group order.
    std::stable_sort(names->begin(), names->end(),
                     [](const NamedGroup& a, const NamedGroup& b) { return a.number < b.number; });
    // Held by shared pointer because make_match hands the same list to each match, which may
    // outlive the pattern.
    box->named_groups = std::move(names);

    PyValue v = PyValue::adopt(Tag::Pattern, box);
    cache.emplace(std::move(key), v);
    return v;
}

// ---- Matching ----

namespace detail {

// Offsets are copied into spans, so they stay intact when a later match on this thread reuses the
// match data. A negative code other than "no match", such as a limit reached or invalid UTF-8,
// becomes Failed with the engine's text.
MatchOutcome engine_match(const CompiledPattern& p, std::string_view subject, size_t start, uint32_t options,
                          std::vector<GroupSpan>& spans) {
    EngineContexts& ctx = contexts();
    pcre2_match_data* md = ctx.data_for(p.group_count + 1);
    int rc = pcre2_match(p.code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), start, options, md,
                         ctx.match);
    if (rc == PCRE2_ERROR_NOMATCH) return {MatchOutcome::NoMatch, {}};
    if (rc < 0) return {MatchOutcome::Failed, engine_message(rc)};
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
    // Resets what an earlier match left in the vector, so that skipped groups read as not matched.
    spans.assign(p.group_count + 1, GroupSpan{});
    for (uint32_t g = 0; g <= p.group_count; ++g) {
        // rc is the highest group that matched, plus one. For "(a)|(b)" on "a", rc is 2 and group
        // 2 is skipped by the second test; on "b", rc is 3 and group 1 is skipped because it is
        // unset.
        if (ov[2 * g] == PCRE2_UNSET || g >= static_cast<uint32_t>(rc)) continue;
        spans[g] = {true, ov[2 * g], ov[2 * g + 1]};
    }
    // \K is refused by the rewrite, so a match never ends before it starts.
    return {MatchOutcome::Matched, {}};
}

PyStatus for_each_match(const CompiledPattern& p, std::string_view subject,
                        const std::function<bool(const std::vector<GroupSpan>&)>& on_match) {
    std::vector<GroupSpan> spans;
    size_t start = 0;
    uint32_t retry = 0;       // set after an empty match: a non-empty one at the same place
    uint32_t checked = 0;     // the subject's UTF-8 is checked on the first call only
    // start may equal the size, so an empty match at the very end is found too. "x*" on "axb"
    // gives the spans 0-0, 1-2, 2-2 and 3-3: after each empty match the retry finds nothing, and
    // the search moves on by one character.
    while (start <= subject.size()) {
        MatchOutcome r = engine_match(p, subject, start, retry | checked, spans);
        checked = PCRE2_NO_UTF_CHECK;
        if (r.kind == MatchOutcome::Failed) return re_error(r.message);
        if (r.kind == MatchOutcome::NoMatch) {
            // With retry unset the search covered all the remaining text, so there is nothing left
            // to find.
            if (retry == 0 || start >= subject.size()) break;
            // No non-empty match here: step over one character and search on.
            start += utf8_char_len(subject, start);
            retry = 0;
            continue;
        }
        if (!on_match(spans)) break;
        start = spans[0].end;
        retry = spans[0].start == spans[0].end ? (PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED) : 0;
    }
    return py_ok();
}

}  // namespace detail

PyResult re_search(const CompiledPattern& p, std::string_view mode, const PyValue& subject, int64_t pos) {
    std::string_view s = subject.as_str();
    // The byte offset of character `pos`, clamped to the text.
    size_t byte = 0;
    // A negative pos leaves byte at 0, and one past the end stops at s.size(). The engine still
    // gets the whole text, so a lookbehind can see what precedes pos, and "\A" does not match at a
    // later pos.
    for (int64_t k = 0; k < pos && byte < s.size(); ++k) byte += utf8_char_len(s, byte);
    uint32_t options = mode == "search" ? 0 : mode == "match" ? PCRE2_ANCHORED : (PCRE2_ANCHORED | PCRE2_ENDANCHORED);
    std::vector<GroupSpan> spans;
    detail::MatchOutcome r = detail::engine_match(p, s, byte, options, spans);
    if (r.kind == detail::MatchOutcome::Failed) return re_error(r.message);
    if (r.kind == detail::MatchOutcome::NoMatch) return PyValue::none();
    return make_match(p, subject, spans);
}

PyOr<bool> re_fullmatch_test(const CompiledPattern& p, std::string_view text) {
    std::vector<GroupSpan> spans;
    // The end anchor takes part in the matching: "a|ab" on "ab" backtracks to the second branch.
    // Comparing the end of an ordinary match with the text size would see just "a" and answer
    // false.
    detail::MatchOutcome r = detail::engine_match(p, text, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED, spans);
    if (r.kind == detail::MatchOutcome::Failed) return re_error(r.message);
    return r.kind == detail::MatchOutcome::Matched;
}

PyResult re_split(const CompiledPattern& p, std::string_view subject, int64_t maxsplit) {
    std::vector<PyValue> items;
    size_t last = 0;
    int64_t count = 0;
    PyStatus st = detail::for_each_match(p, subject, [&](const std::vector<GroupSpan>& spans) {
        // Tested before anything is added, so the match after the last allowed split ends the
        // walk: "," on "a,b,c" with maxsplit 1 gives "a" and "b,c".
        if (maxsplit >= 1 && count >= maxsplit) return false;
        items.push_back(make_str(subject.substr(last, spans[0].start - last)));
        // Captured groups go between the pieces: "(,)" on "a,b" gives "a", ",", "b".
        for (uint32_t g = 1; g <= p.group_count; ++g) {
            const GroupSpan& s = spans[g];
            items.push_back(s.matched ? make_str(subject.substr(s.start, s.end - s.start)) : PyValue::none());
        }
        last = spans[0].end;
        ++count;
        return true;
    });
    if (!st.ok()) return st.error();
    // The rest after the last match is added even when empty, so a text without a match comes back
    // as a list of one.
    items.push_back(make_str(subject.substr(last)));
    return make_list(std::move(items));
}

}  // namespace qv
