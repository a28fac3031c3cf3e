// Text forms of values: str and repr.
//
// Floats are written by the text layer's shortest_double_text (Python's
// repr); integers by std::to_chars.
#include "runtime/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "runtime/compare.h"
#include "runtime/kind_hooks.h"
#include "runtime/pyre.h"
#include "text/number.h"
#include "text/utf8.h"

namespace qv {

namespace {

// The longest value, the minimum of long long, takes 20 characters with its sign, so the 24-byte
// buffer cannot run out and the error code needs no check. to_chars writes no terminating zero;
// r.ptr marks the end.
void append_int(std::string& out, long long v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void repr_into(std::string& out, const PyValue& v);

// One container's text: open, the items' texts joined by ", ", close.
template <class F>
void join_into(std::string& out, const char* open, size_t n, F item, const char* close) {
    out += open;
    for (size_t i = 0; i < n; ++i) {
        if (i) out += ", ";
        // item appends to the string itself, through its capture, so separators and items land in
        // order.
        item(i);
    }
    out += close;
}

std::string bits_text(const ExactInt& n) { return "<int of " + std::to_string(n.bit_length()) + " bits>"; }

void match_repr_into(std::string& out, const PyValue& v) {
    const MatchRecord& m = match_of(v);
    size_t start = 0, end = 0;
    // With no spans both ends stay 0, which prints span=(0, 0) and match=''.
    if (!m.spans.empty()) {
        start = m.spans[0].start;
        end = m.spans[0].end;
    }
    std::string_view subject = match_subject(m);
    // Spans are byte offsets while the printed span counts characters: in "é1" a match of the
    // digit is bytes 2 to 3 but prints as (1, 2). The clamp keeps an offset past the end from
    // being counted beyond the subject.
    auto chars_before = [&](size_t byte) { return utf8::count(subject.substr(0, std::min(byte, subject.size()))); };
    out += "<re.Match object; span=(";
    append_int(out, static_cast<long long>(chars_before(start)));
    out += ", ";
    append_int(out, static_cast<long long>(chars_before(end)));
    out += "), match=";
    // substr throws when its start lies past the end, and end - start would wrap if reversed, so
    // such a span prints an empty match.
    if (start <= end && end <= subject.size()) out += str_repr(subject.substr(start, end - start));
    else out += "''";
    out += '>';
}

void repr_into(std::string& out, const PyValue& v) {
    switch (v.tag()) {
        case Tag::None: out += "None"; return;
        case Tag::Bool: out += v.as_bool() ? "True" : "False"; return;
        case Tag::Int: append_int(out, v.as_int()); return;
        case Tag::BigInt: {
            auto t = bigint_to_text(v.as_bigint());
            out += t.ok() ? t.value() : bits_text(v.as_bigint());
            return;
        }
        case Tag::Float: out += float_repr(v.as_float()); return;
        case Tag::Complex: out += complex_repr(v.re(), v.im()); return;
        case Tag::Fraction:
            out += "Fraction(";
            // Both parts are written in full; the digit limit of bigint_to_text is not applied
            // here.
            out += v.as_fraction().num().to_decimal();
            out += ", ";
            out += v.as_fraction().den().to_decimal();
            out += ')';
            return;
        case Tag::Str: out += str_repr(v.as_str()); return;
        case Tag::List:
        case Tag::Tuple:
        case Tag::Dict:
        case Tag::Set: {
            // A container already being printed further out (it contains
            // itself) prints as Python prints it: [...], (...), {...}, set(...).
            ContainerGuard guard(v.box());
            // The depth test gives the same short form to containers nested too deeply, even
            // without a cycle, so the recursion through repr_into stays bounded.
            if (!guard.entered() || ContainerGuard::depth() > kMaxNestingDepth) {
                out += v.is(Tag::List) ? "[...]" : v.is(Tag::Tuple) ? "(...)" : v.is(Tag::Dict) ? "{...}" : "set(...)";
                return;
            }
            if (v.is(Tag::List)) {
                const auto& items = v.list_items();
                join_into(out, "[", items.size(), [&](size_t i) { repr_into(out, items[i]); }, "]");
            } else if (v.is(Tag::Tuple)) {
                const auto& items = v.tuple_items();
                // A one-item tuple keeps a trailing comma, (1,), because (1) would read as a plain
                // parenthesised value.
                join_into(out, "(", items.size(), [&](size_t i) { repr_into(out, items[i]); },
                          items.size() == 1 ? ",)" : ")");
            } else if (v.is(Tag::Dict)) {
                const auto& items = v.dict_items();
                join_into(out, "{", items.size(), [&](size_t i) {
                    repr_into(out, items[i].first);
                    out += ": ";
                    repr_into(out, items[i].second);
                }, "}");
            } else {
                const auto& items = v.set_items();
                // Empty braces would read as an empty dict.
                if (items.empty()) out += "set()";
                else join_into(out, "{", items.size(), [&](size_t i) { repr_into(out, items[i]); }, "}");
            }
            return;
        }
        case Tag::Function: out += "<function>"; return;
        case Tag::Pattern:
            out += "re.compile(";
            out += str_repr(pattern_of(v).pattern);
            out += ')';
            return;
        case Tag::Match: match_repr_into(out, v); return;
        case Tag::Mpf: {
            // The value goes through a double, so digits beyond double precision are not shown; a
            // failed conversion prints mpf('nan').
            auto d = to_f64(v);
            out += "mpf('";
            out += float_repr(d.ok() ? d.value() : std::nan(""));
            out += "')";
            return;
        }
        case Tag::Expr:
        case Tag::Poly: {
            // The hook may be unset; the type name in angle brackets, such as <Expr>, then takes
            // its place.
            auto fn = kind_hooks(v.tag()).repr;
            if (fn) {
                out += fn(v);
            } else {
                out += '<';
                out += type_name(v);
                out += '>';
            }
            return;
        }
    }
}

}  // namespace

std::string float_repr(double x) { return shortest_double_text(x); }

std::string complex_part_text(double x) {
    std::string t = float_repr(x);
    // "3.0" becomes "3", while "2.5" and "1e+16" stay whole. The size test comes first because
    // size() - 2 would wrap on a shorter text.
    if (t.size() >= 2 && t.compare(t.size() - 2, 2, ".0") == 0) t.resize(t.size() - 2);
    return t;
}

std::string complex_repr(double re, double im) {
    std::string t = complex_part_text(im);
    // -0.0 compares equal to 0, so signbit is what keeps a negative zero real part visible, as in
    // (-0+1j).
    if (re == 0 && !std::signbit(re)) return t + "j";
    std::string out = "(" + complex_part_text(re);
    // A negative imaginary part brings its own sign: 1 and -2.5 give (1-2.5j), while 1 and 2 need
    // the plus, (1+2j). A nan also gets the plus.
    if (t.empty() || t[0] != '-') out += '+';
    out += t;
    out += "j)";
    return out;
}

std::string str_repr(std::string_view s) {
    bool has_single = s.find('\'') != std::string_view::npos;
    bool has_double = s.find('"') != std::string_view::npos;
    char quote = (has_single && !has_double) ? '"' : '\'';
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() + 2);
    out += quote;
    for (char ch : s) {
        // Where char is signed, a UTF-8 byte above 0x7F would be negative, pass the c < 0x20 test
        // and index hex out of range.
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\\') out += "\\\\";
        else if (c == static_cast<unsigned char>(quote)) {
            // Reached only when the text holds both kinds of quote; otherwise the chosen quote
            // does not occur in it.
            out += '\\';
            out += quote;
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;  // UTF-8 bytes of characters above U+007F are copied as they are
        }
    }
    out += quote;
    return out;
}

std::string int_digit_limit_message() {
    return "Exceeds the limit (4300 digits) for integer string conversion; use sys.set_int_max_str_digits() to "
           "increase the limit";
}

Expected<std::string> bigint_to_text(const ExactInt& n) {
    // 14285 bits hold at most 4300 digits and 14289 at least 4301, so only
    // the narrow band between is written out before deciding.
    uint64_t bits = n.bit_length();
    // Refusing on the bit length alone spares huge integers the costly decimal conversion.
    if (bits > 14288) return value_error(int_digit_limit_message());
    std::string t = n.to_decimal();
    // 10^4300, the smallest number of 4301 digits, has 14285 bits (4300 × 3.3219 is about
    // 14284.3), so shorter integers always fit and skip the count.
    if (bits >= 14285) {
        // The minus sign is not a digit: -(10^4300 - 1) is 4301 characters long but has 4300
        // digits and passes.
        size_t digits = t.size() - (n.sign() < 0 ? 1 : 0);
        if (digits > 4300) return value_error(int_digit_limit_message());
    }
    return t;
}

std::string repr(const PyValue& v) {
    std::string out;
    repr_into(out, v);
    return out;
}

// Only the outermost value gets the str form. Items inside a container go through repr, so a list
// holding the text a prints as ['a'], and one holding a half as [Fraction(1, 2)].
std::string value_to_string(const PyValue& v) {
    if (v.is(Tag::Str)) return v.as_str();
    if (v.is(Tag::Fraction)) {
        const Rational& r = v.as_fraction();
        if (r.is_integer()) return r.num().to_decimal();
        return r.num().to_decimal() + "/" + r.den().to_decimal();
    }
    return repr(v);
}

std::vector<std::string> repr_items(std::span<const PyValue> items) {
    std::vector<std::string> out;
    out.reserve(items.size());
    // Items get their repr, not their str, so a Str arrives quoted.
    for (const auto& v : items) out.push_back(repr(v));
    return out;
}

}  // namespace qv
