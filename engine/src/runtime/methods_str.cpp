// The methods of Str. Positions, lengths and widths count code points.
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/compare.h"
#include "runtime/iter.h"
#include "runtime/methods.h"
#include "runtime/methods_unicode.h"
#include "runtime/ops.h"

namespace qv {

namespace {

PyValue int_value(std::size_t n) { return PyValue::integer(static_cast<int64_t>(n)); }

// The optional start of find, index and count as a code-point position in
// 0 ..= n + 1 (n + 1 meaning past the end).
Expected<std::size_t> start_position(std::span<const PyValue> args, std::size_t n) {
    // An explicit None start means the same as no start.
    if (args.size() < 2 || args[1].is(Tag::None)) return std::size_t{0};
    Expected<int64_t> s0 = to_i64(args[1]);
    if (!s0.ok()) return std::move(s0.error());
    const int64_t len = static_cast<int64_t>(n);
    const int64_t s = s0.value();
    // A negative start counts back from the end and stops at 0: with n = 5, -2 gives 3 and -9
    // gives 0. A large one such as 9 is cut to 6, which callers recognise as greater than n.
    if (s < 0) return static_cast<std::size_t>(std::max(len + s, int64_t{0}));
    return static_cast<std::size_t>(std::min(s, len + 1));
}

// Index of sub in s from code point `start`, or -1.
PyResult find_index(const std::string& s, std::span<const PyValue> args, bool& found, int64_t& at) {
    // The returned PyResult only reports failure; the answer travels in found and at, which are
    // set only once both arguments have been accepted. The None results below just mean that no
    // error occurred.
    PyResult sub = str_arg(args, 0);
    if (!sub.ok()) return sub;
    const std::size_t n = utf8::count(s);
    Expected<std::size_t> start = start_position(args, n);
    if (!start.ok()) return std::move(start.error());
    found = false;
    at = -1;
    // A start equal to n is still searched, so an empty substring is found at the very end of the
    // text; past that, not even the empty string matches.
    if (start.value() > n) return PyValue::none();
    const std::size_t off = utf8::offset_of(s, start.value());
    const std::string_view tail = std::string_view(s).substr(off);
    const std::size_t pos = tail.find(sub.value().as_str());
    if (pos == std::string_view::npos) return PyValue::none();
    found = true;
    // The search runs on bytes, so pos is a byte offset in tail and must be turned back into code
    // points. Looking for "b" in "éaéb" from 1: tail is "aéb", pos is 3, the two code points
    // before it are counted, and the result is 1 + 2 = 3.
    at = static_cast<int64_t>(start.value() + utf8::count(tail.substr(0, pos)));
    return PyValue::none();
}

PyResult str_count(const std::string& s, std::span<const PyValue> args) {
    PyResult sub_v = str_arg(args, 0);
    if (!sub_v.ok()) return sub_v;
    const std::string& sub = sub_v.value().as_str();
    const std::size_t n = utf8::count(s);
    Expected<std::size_t> start = start_position(args, n);
    if (!start.ok()) return std::move(start.error());
    if (start.value() > n) return PyValue::integer(0);
    // An empty substring matches before each remaining code point and once at the end: "abc" from
    // 1 gives 3 - 1 + 1 = 3. It has to be answered here, because the loop below advances by
    // sub.size() and would never move on.
    if (sub.empty()) return int_value(n - start.value() + 1);
    const std::string_view tail = std::string_view(s).substr(utf8::offset_of(s, start.value()));
    std::size_t count = 0;
    // Each search resumes after the previous match, so matches do not overlap: "aa" occurs twice
    // in "aaaa", at 0 and 2.
    for (std::size_t pos = tail.find(sub); pos != std::string_view::npos; pos = tail.find(sub, pos + sub.size())) ++count;
    return int_value(count);
}

// The receiver is the separator, and the single argument supplies the pieces. One item that is not
// a Str fails the whole call, and the text built so far is dropped.
PyResult str_join(const std::string& sep, std::span<const PyValue> args) {
    if (args.empty()) return type_error("join");
    ItemsResult items = iter_items(args[0]);
    if (!items.ok()) return std::move(items.error());
    std::string out;
    bool first = true;
    for (const PyValue& item : items.value()) {
        if (!item.is(Tag::Str)) return type_error("a str is required");
        // A flag is used rather than testing whether out is empty, since the first piece may
        // itself be empty: joining "" and "a" with "," must give ",a".
        if (!first) out += sep;
        out += item.as_str();
        first = false;
    }
    return make_str_owned(std::move(out));
}

std::string upper_text(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    // The loop header has no increment because utf8::next moves i past the code point it reads.
    for (std::size_t i = 0; i < s.size();) utf8::append_upper(out, utf8::next(s, i));
    return out;
}

std::string lower_text(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    // Pure ASCII text can be lowered byte by byte. Anything else is decoded as a whole first,
    // because append_lower may look at the neighbours of a code point.
    if (std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        for (char c : s) out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
        return out;
    }
    const std::vector<char32_t> cps = utf8::decode(s);
    for (std::size_t k = 0; k < cps.size(); ++k) utf8::append_lower(out, cps, k);
    return out;
}

// Words are the pieces between single spaces: the first code point of each
// takes its upper-case mapping, the rest their lower-case mapping.
std::string title_text(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t begin = 0;
    while (true) {
        // When no space is left, find returns npos and min turns it into the text's end, which
        // makes this the last piece. Two spaces in a row give an empty piece between them, so the
        // spacing is preserved.
        const std::size_t end = std::min(s.find(' ', begin), s.size());
        const std::vector<char32_t> piece = utf8::decode(s.substr(begin, end - begin));
        for (std::size_t k = 0; k < piece.size(); ++k) {
            if (k == 0) utf8::append_upper(out, piece[0]);
            else utf8::append_lower(out, piece, k);
        }
        if (end == s.size()) break;
        out.push_back(' ');
        begin = end + 1;
    }
    return out;
}

// Which ends of the text str_strip may shorten.
enum class Side { Both, Left, Right };

PyResult str_strip(const std::string& s, std::span<const PyValue> args, Side side) {
    std::string_view v = s;
    if (args.empty()) {
        if (side != Side::Right) v = utf8::trim_left(v);
        if (side != Side::Left) v = utf8::trim_right(v);
        return make_str(v);
    }
    PyResult chars_v = str_arg(args, 0);
    if (!chars_v.ok()) return chars_v;
    // The argument is a set of characters, not a prefix or suffix: stripping "yx" from "xyabcx"
    // leaves "abc". It is decoded so that a multi-byte character is compared whole, and an empty
    // argument strips nothing.
    const std::vector<char32_t> chars = utf8::decode(chars_v.value().as_str());
    auto in_set = [&](char32_t c) { return std::find(chars.begin(), chars.end(), c) != chars.end(); };
    if (side != Side::Right) {
        std::size_t i = 0;
        while (i < v.size()) {
            // j is a trial cursor that utf8::next advances; i follows only when the character is
            // in the set, so it stops at the start of the first one to keep.
            std::size_t j = i;
            if (!in_set(utf8::next(v, j))) break;
            i = j;
        }
        v = v.substr(i);
    }
    if (side != Side::Left) {
        // This works on what the left pass kept. If every character was in the set, v is already
        // empty and the loop does not run.
        std::size_t i = v.size();
        while (i > 0) {
            std::size_t j = i;
            if (!in_set(utf8::prev(v, j))) break;
            i = j;
        }
        v = v.substr(0, i);
    }
    return make_str(v);
}

PyResult str_split(const std::string& s, std::span<const PyValue> args) {
    std::vector<PyValue> parts;
    const std::string_view v = s;
    // Without a separator, runs of white space count as one break and produce no empty parts: " a
    // b " gives "a" and "b", and a blank text gives an empty list.
    if (args.empty()) {
        std::size_t i = 0;
        while (i < v.size()) {
            std::size_t j = i;
            if (utf8::is_white_space(utf8::next(v, j))) { i = j; continue; }
            const std::size_t start = i;
            while (i < v.size()) {
                j = i;
                if (utf8::is_white_space(utf8::next(v, j))) break;
                i = j;
            }
            parts.push_back(make_str(v.substr(start, i - start)));
        }
        return make_list(std::move(parts));
    }
    PyResult sep_v = str_arg(args, 0);
    if (!sep_v.ok()) return sep_v;
    const std::string& sep = sep_v.value().as_str();
    // An empty separator yields each code point with an empty string at both ends: "ab" gives "",
    // "a", "b", "". It needs its own branch, since the search loop below would match an empty
    // separator without advancing.
    if (sep.empty()) {
        parts.push_back(make_str(""));
        for (std::size_t i = 0; i < v.size();) {
            const std::size_t start = i;
            utf8::next(v, i);
            parts.push_back(make_str(v.substr(start, i - start)));
        }
        parts.push_back(make_str(""));
        return make_list(std::move(parts));
    }
    std::size_t begin = 0;
    // Every separator ends one part, so neighbouring or trailing ones give empty parts: "a,,b,"
    // split on "," gives "a", "", "b", "".
    for (std::size_t pos = v.find(sep); pos != std::string_view::npos; pos = v.find(sep, begin)) {
        parts.push_back(make_str(v.substr(begin, pos - begin)));
        begin = pos + sep.size();
    }
    parts.push_back(make_str(v.substr(begin)));
    return make_list(std::move(parts));
}

// A padded text must stay within the size that repetition may build.
PyError too_wide() { return unsupported("padding width beyond the size limit"); }

// Names the side on which the text ends up, so Left puts the padding after it.
enum class Pad { Left, Right, Center };

PyResult str_pad(const std::string& s, std::span<const PyValue> args, Pad how) {
    if (args.empty()) return type_error("width");
    Expected<int64_t> width_v = to_i64(args[0]);
    if (!width_v.ok()) return std::move(width_v.error());
    // Only the first code point of the fill argument is used, so "ab" fills with "a"; an empty
    // fill keeps the space.
    std::string fill = " ";
    if (args.size() > 1) {
        if (!args[1].is(Tag::Str)) return type_error("a str is required");
        const std::string& f = args[1].as_str();
        if (!f.empty()) {
            std::size_t i = 0;
            utf8::next(f, i);
            fill = f.substr(0, i);
        }
    }
    const int64_t width = width_v.value();
    const int64_t n = static_cast<int64_t>(utf8::count(s));
    // A negative or already reached width returns the text unchanged. Past this point width - n is
    // positive, which the unsigned cast relies on.
    if (width <= n) return make_str(s);
    const auto pad = static_cast<uint64_t>(width - n);
    // The width counts code points but the limit is compared with bytes, hence the factor
    // fill.size(). The division comes first so that the product in the second test cannot
    // overflow.
    if (pad > kMaxRepeatSize / fill.size() || pad * fill.size() + s.size() > kMaxRepeatSize) return too_wide();
    uint64_t left = 0;
    switch (how) {
        case Pad::Left: left = 0; break;         // ljust: the text on the left
        case Pad::Right: left = pad; break;
        // When the padding is odd, the extra fill goes left only if the width is odd too. "ab" in
        // width 5 has 3 to place and gets 2 left and 1 right; "a" in width 4 also has 3 but gets 1
        // left and 2 right.
        case Pad::Center: left = pad / 2 + ((pad & 1) && (width & 1) ? 1 : 0); break;
    }
    std::string out;
    out.reserve(pad * fill.size() + s.size());
    for (uint64_t k = 0; k < left; ++k) out += fill;
    out += s;
    for (uint64_t k = left; k < pad; ++k) out += fill;
    return make_str_owned(std::move(out));
}

PyResult str_zfill(const std::string& s, std::span<const PyValue> args) {
    if (args.empty()) return type_error("zfill");
    Expected<int64_t> width_v = to_i64(args[0]);
    if (!width_v.ok()) return std::move(width_v.error());
    const int64_t width = width_v.value();
    const int64_t n = static_cast<int64_t>(utf8::count(s));
    if (width <= n) return make_str(s);
    const auto pad = static_cast<uint64_t>(width - n);
    if (pad + s.size() > kMaxRepeatSize) return too_wide();
    std::string out;
    out.reserve(pad + s.size());
    std::size_t at = 0;
    // A leading sign stays in front of the zeros and counts towards the width: "-7" in width 5
    // gets 3 zeros and becomes "-0007".
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        out.push_back(s[0]);
        at = 1;
    }
    out.append(pad, '0');
    out.append(s, at, std::string::npos);
    return make_str_owned(std::move(out));
}

}  // namespace

PyResult str_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
    const std::string& s = recv.as_str();
    if (name == "find" || name == "index") {
        bool found = false;
        int64_t at = -1;
        PyResult r = find_index(s, args, found, at);
        if (!r.ok()) return r;
        // Both names share one search; an absent substring is an error for index, while find
        // returns the -1 left in at.
        if (!found && name == "index") return value_error("substring not found");
        return PyValue::integer(at);
    }
    if (name == "count") return str_count(s, args);
    if (name == "join") return str_join(s, args);
    if (name == "upper") return make_str_owned(upper_text(s));
    if (name == "lower") return make_str_owned(lower_text(s));
    if (name == "title") return make_str_owned(title_text(s));
    if (name == "strip") return str_strip(s, args, Side::Both);
    if (name == "lstrip") return str_strip(s, args, Side::Left);
    if (name == "rstrip") return str_strip(s, args, Side::Right);
    if (name == "split") return str_split(s, args);
    if (name == "ljust") return str_pad(s, args, Pad::Left);
    if (name == "rjust") return str_pad(s, args, Pad::Right);
    if (name == "center") return str_pad(s, args, Pad::Center);
    if (name == "zfill") return str_zfill(s, args);
    return unsupported("str." + std::string(name));
}

}  // namespace qv
