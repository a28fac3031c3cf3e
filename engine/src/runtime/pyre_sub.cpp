// re.Match objects and substitution with Python's replacement templates.
#include <algorithm>
#include <charconv>
#include <string>
#include <variant>

#include "runtime/builtins.h"
#include "runtime/pyre.h"
#include "runtime/pyre_engine.h"
#include "runtime/text.h"
#include "text/utf8.h"

namespace qv {

namespace {

// The group number a specifier names: a Str by name, an Int by number;
// anything else (a Bool too) names no group.
PyOr<uint32_t> resolve_group(const MatchRecord& m, const PyValue& spec) {
    // make_match sizes spans to the group count plus one, so group 0 exists and the subtraction
    // cannot wrap.
    uint32_t count = static_cast<uint32_t>(m.spans.size() - 1);
    if (spec.is(Tag::Str)) {
        if (m.named_groups)
            for (const NamedGroup& g : *m.named_groups)
                if (g.name == spec.as_str()) return g.number;
        return index_error();
    }
    // The bound is inclusive because group 0 is the whole match. The sign is tested before the
    // cast to unsigned.
    if (spec.is(Tag::Int) && spec.as_int() >= 0 && static_cast<uint64_t>(spec.as_int()) <= count)
        return static_cast<uint32_t>(spec.as_int());
    return index_error();
}

// g must be a valid index, as resolve_group ensures. absent stands for a group that took no part;
// one that matched empty text gives an empty Str instead.
PyValue group_value(const MatchRecord& m, uint32_t g, const PyValue& absent) {
    const GroupSpan& s = m.spans[g];
    if (!s.matched) return absent;
    return make_str(match_subject(m).substr(s.start, s.end - s.start));
}

// Position of a group's start or end in code points, or -1.
PyResult group_position(const MatchRecord& m, std::span<const PyValue> args, bool end) {
    // Without an argument the position is that of the whole match; arguments after the first are
    // not read.
    uint32_t g = 0;
    if (!args.empty()) {
        auto r = resolve_group(m, args[0]);
        if (!r.ok()) return r.error();
        g = r.value();
    }
    const GroupSpan& s = m.spans[g];
    if (!s.matched) return PyValue::integer(-1);
    // Spans hold bytes, scripts see code points: in "éa" the "a" starts at byte 2 but at position
    // 1.
    return PyValue::integer(match_char_pos(m, end ? s.end : s.start));
}

// ---- Replacement templates ----

// A template read once: literal pieces and group references.
struct TemplatePiece {
    std::string literal;     // used when group is kNoGroup
    // Wider than a real group number, which is 32 bits. add_group refuses whatever exceeds the
    // group count, so a number in a template cannot be mistaken for kNoGroup.
    uint64_t group = kNoGroup;
    static constexpr uint64_t kNoGroup = UINT64_MAX;
};

// "+"? digits within the unsigned 64-bit range.
bool parse_group_number(std::string_view s, uint64_t& out) {
    // from_chars does not accept a plus sign, so it is removed first. "+1" reads as 1; "+" alone,
    // an empty text and a number beyond 64 bits return false, and parse_template then looks the
    // text up as a name.
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// Splits the template into pieces in output order: "a\1b" becomes the literal "a", group 1 and the
// literal "b". References are checked here against group_count, so re_sub can index spans without
// a test.
PyOr<std::vector<TemplatePiece>> parse_template(std::string_view r, const NamedGroups* names, uint32_t group_count) {
    std::vector<TemplatePiece> pieces;
    std::string lit;
    auto add_group = [&](uint64_t g) -> std::optional<PyError> {
        if (g > group_count) return re_error("invalid group reference " + std::to_string(g));
        // Pending literal text must go in before the reference to keep the order. The clear is
        // needed because a moved-from string has unspecified contents.
        if (!lit.empty()) pieces.push_back({std::move(lit), TemplatePiece::kNoGroup});
        lit.clear();
        pieces.push_back({{}, g});
        return std::nullopt;
    };
    size_t i = 0;
    while (i < r.size()) {
        char c = r[i];
        if (c != '\\') {
            lit += c;
            ++i;
            continue;
        }
        if (i + 1 >= r.size()) {  // a final lone backslash stays
            lit += '\\';
            ++i;
            continue;
        }
        char e = r[i + 1];
        if (e >= '0' && e <= '9') {
            uint64_t g = static_cast<uint64_t>(e - '0');
            i += 2;
            // Takes at most two digits: "\101" is group 10 followed by the text "1". The second
            // digit is taken whatever the group count, so "\12" with one group is an error, not
            // group 1 and "2".
            if (i < r.size() && r[i] >= '0' && r[i] <= '9') {
                g = g * 10 + static_cast<uint64_t>(r[i] - '0');
                ++i;
            }
            if (auto err = add_group(g)) return *err;
            continue;
        }
        switch (e) {
            case '\\': lit += '\\'; i += 2; continue;
            case 'a': lit += '\a'; i += 2; continue;
            case 'f': lit += '\f'; i += 2; continue;
            case 'n': lit += '\n'; i += 2; continue;
            case 'r': lit += '\r'; i += 2; continue;
            case 't': lit += '\t'; i += 2; continue;
            case 'v': lit += '\v'; i += 2; continue;
            default: break;
        }
        if (e == 'g') {
            size_t close = r.find('>', i);
            if (close == std::string_view::npos) return re_error("missing >");
            // The character after g (normally '<') is skipped unexamined.
            if (close < i + 3) return re_error("missing <");
            std::string_view name = r.substr(i + 3, close - (i + 3));
            uint64_t g = 0;
            if (!parse_group_number(name, g)) {
                bool found = false;
                if (names)
                    for (const NamedGroup& ng : *names)
                        if (ng.name == name) {
                            g = ng.number;
                            found = true;
                            break;
                        }
                if (!found) return re_error("unknown group name '" + std::string(name) + "'");
            }
            if (auto err = add_group(g)) return *err;
            i = close + 1;
            continue;
        }
        if ((e >= 'A' && e <= 'Z') || (e >= 'a' && e <= 'z')) return re_error(std::string("bad escape \\") + e);
        // Only the backslash is consumed; the next round adds the character after it as ordinary
        // text, so "\." stays "\.".
        lit += '\\';  // any other character: both kept
        ++i;
    }
    if (!lit.empty()) pieces.push_back({std::move(lit), TemplatePiece::kNoGroup});
    return pieces;
}

}  // namespace

PyValue make_match(const CompiledPattern& p, const PyValue& subject, std::span<const GroupSpan> spans) {
    auto* box = new MatchBox();
    box->spans.assign(spans.begin(), spans.end());
    // Fills up with unmatched spans if fewer were given, so each group number of the pattern is a
    // valid index.
    box->spans.resize(p.group_count + 1);
    box->named_groups = p.named_groups;
    box->subject = subject;
    box->subject_len = subject.as_str().size();
    return PyValue::adopt(Tag::Match, box);
}

// The view points into the Str held by the match, so it must not outlive m.
std::string_view match_subject(const MatchRecord& m) noexcept { return std::string_view(m.subject.as_str()); }

// Counts from the start of the text on each call, so the cost grows with the offset.
int64_t match_char_pos(const MatchRecord& m, size_t byte) noexcept {
    std::string_view s = match_subject(m);
    return static_cast<int64_t>(utf8::count(s.substr(0, std::min(byte, s.size()))));
}

PyResult match_group(const MatchRecord& m, const PyValue& spec) {
    auto g = resolve_group(m, spec);
    if (!g.ok()) return g.error();
    return group_value(m, g.value(), PyValue::none());
}

PyResult match_group_values(const MatchRecord& m, std::span<const PyValue> specs) {
    std::vector<PyValue> out;
    out.reserve(specs.size());
    for (const PyValue& spec : specs) {
        PyResult r = match_group(m, spec);
        if (!r.ok()) return r;
        out.push_back(r.take());
    }
    return make_tuple(std::move(out));
}

PyResult match_method(const MatchRecord& m, std::string_view name, std::span<const PyValue> args) {
    if (name == "group") {
        // No argument means the whole match, and one gives the bare value; two or more give a
        // Tuple.
        if (args.empty()) return group_value(m, 0, PyValue::none());
        if (args.size() == 1) return match_group(m, args[0]);
        return match_group_values(m, args);
    }
    if (name == "groups") {
        PyValue absent = args.empty() ? PyValue::none() : args[0];
        std::vector<PyValue> out;
        out.reserve(m.spans.size() - 1);
        for (uint32_t g = 1; g < m.spans.size(); ++g) out.push_back(group_value(m, g, absent));
        return make_tuple(std::move(out));
    }
    if (name == "start") return group_position(m, args, false);
    if (name == "end") return group_position(m, args, true);
    if (name == "span") {
        // Both ends come from the same group, so one that took no part gives (-1, -1).
        PyResult s = group_position(m, args, false);
        if (!s.ok()) return s;
        PyResult e = group_position(m, args, true);
        if (!e.ok()) return e;
        return make_tuple({s.take(), e.take()});
    }
    return unsupported("Match." + std::string(name));
}

// Builds the result from left to right: the text since the last match, then the replacement. With
// "b" replaced by "[\g<0>]" in "abc", out grows from "a" to "a[b]", and the tail "c" follows after
// the walk. repl is examined inside the callback, so a bad template or a wrong type gives no error
// when nothing matches.
PyResult re_sub(const CompiledPattern& p, const PyValue& repl, const PyValue& subject) {
    std::string_view s = subject.as_str();
    std::string out;
    size_t last = 0;
    // The callback can only say "stop", and for_each_match reports a stop as success. The error
    // leaves through this variable, which must be checked before the result is built.
    std::optional<PyError> failure;
    std::optional<std::vector<TemplatePiece>> pieces;  // read at the first match
    PyStatus st = detail::for_each_match(p, s, [&](const std::vector<GroupSpan>& spans) {
        out.append(s.substr(last, spans[0].start - last));
        if (repl.is(Tag::Str)) {
            if (!pieces) {
                auto parsed = parse_template(repl.as_str(), p.named_groups.get(), p.group_count);
                if (!parsed.ok()) {
                    failure = parsed.error();
                    return false;
                }
                pieces = parsed.take();
            }
            for (const TemplatePiece& piece : *pieces) {
                if (piece.group == TemplatePiece::kNoGroup) {
                    out += piece.literal;
                } else if (const GroupSpan& g = spans[piece.group]; g.matched) {
                    // A group that took no part adds nothing to the output.
                    out.append(s.substr(g.start, g.end - g.start));
                }
            }
        } else if (repl.is(Tag::Function)) {
            PyResult r = call1(repl, make_match(p, subject, spans));
            if (!r.ok()) {
                failure = std::move(r.error());
                return false;
            }
            // The function's result goes in as plain text; backslashes in it are not read as a
            // template.
            out += value_to_string(r.value());
        } else {
            failure = type_error("repl must be a str or a function");
            return false;
        }
        last = spans[0].end;
        return true;
    });
    if (!st.ok()) return st.error();
    if (failure) return *failure;
    out.append(s.substr(last));
    return make_str_owned(std::move(out));
}

}  // namespace qv
