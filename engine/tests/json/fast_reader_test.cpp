// The single-pass reader must accept exactly what the strict reader accepts,
// and build the same document with the same source offsets. Checked on
// chosen texts and on many texts mutated byte by byte from valid ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "json/json.h"
#include "json/parse_fast.h"

namespace {

using namespace qv::json;

// Walks both documents together and compares kind and offset at each value before going into its
// children. It takes the length from a alone, so call it only on documents already found equal, as
// disagreement does; otherwise b could be indexed past its end. Offsets of member keys are not
// compared.
bool same_offsets(const Value& a, const Value& b) {
    if (a.source_offset() != b.source_offset() || a.kind() != b.kind()) return false;
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same_offsets(a.items()[i], b.items()[i])) return false;
    }
    if (a.is_object()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same_offsets(a.members()[i].value, b.members()[i].value)) return false;
    }
    return true;
}

// Empty when both readers agree; otherwise what differs.
std::string disagreement(std::string_view text, const ParseOptions& options) {
    const std::optional<Value> fast = parse_fast(text, options);
    const ParseResult strict = parse_strict(text, options);
    // The strict reader is the reference, and only it can say why a text is refused. When both
    // refuse, they agree, and no reason is compared.
    if (!strict.ok()) return fast ? "fast accepts what strict refuses: " + strict.error().describe() : "";
    if (!fast) return "fast refuses what strict accepts";
    // Equality is checked before the offsets, because same_offsets relies on both documents having
    // the same shape.
    if (!(*fast == strict.value())) return "documents differ: " + write(*fast) + " vs " + write(strict.value());
    if (!same_offsets(*fast, strict.value())) return "source offsets differ";
    return "";
}

// Each text is read under all of these, since a repeated key can be refused, overwritten or kept,
// and the two readers have to make the same choice each time.
const ParseOptions kPolicies[] = {
    ParseOptions{DuplicateKeys::Error},
    ParseOptions{DuplicateKeys::LastWins},
    ParseOptions{DuplicateKeys::Keep},
    ParseOptions{DuplicateKeys::Error, 3},
};

// The texts carry no expected result: a row passes when both readers treat it alike, so a new one
// can be added without saying whether it is valid.
const char* const kTexts[] = {
    "0", "-0", "-0.0e+5", "1E400", "123456789012345678901234567890", "true", "false", "null",
    " [ 1 , 2.50 , 3e-7 ] ", "{}", "[]", "[[]]", "{\"a\":{}}", "\"\"",
    R"({"z":1,"a":2,"m":{"y":[],"b":{}},"0":null,"":true})",
    R"({"a":1,"b":2,"a":{"x":3}})", R"({"a":1,"\u0061":null})", R"({"o":{"k":1,"k":[2]}})",
    R"(["\u00e9\u4e2d\ud83d\ude00\/\b\f\n\r\t\"\\"])", "[\"\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\"]",
    R"({"op":"compute","key":"mean","inputs":{"x":"2, 4, 9"}})",
    "[[[[1]]]]", "[[[1]]]",
    // faults
    "", " ", "01", "1.5.3", "1-2", "-", "1.", "1e", ".5", "+1", "[1,]", "[,1]", "{\"a\"}", "{\"a\":}",
    "{1:2}", "{\"a\":1,}", "[1 2]", "tru", "truex", "nul", "[\"\\x\"]", "[\"\\u12\"]", "[\"\\ud800\"]",
    "[\"\\udc00\"]", "[\"\\ud800\\u0041\"]", "[\"a\nb\"]", "\xEF\xBB\xBF[]", "[1]\x00", "[1] x",
    "[\"\xc0\x80\"]", "[\"\xed\xa0\x80\"]", "[\"\xf4\x90\x80\x80\"]", "[\"\xe0\x80\x80\"]", "[\"\xc3\"]",
    "\"abc", "[\"abc", "{\"a\":1", "[1,2", "[\x01]", "[1]]", "{}{}",
};

TEST(FastReader, AgreesWithStrictReaderOnChosenTexts) {
    for (const ParseOptions& options : kPolicies)
        for (const char* text : kTexts) EXPECT_EQ(disagreement(text, options), "") << text;
    // Strings long enough for the sixteen- and eight-byte strides, with a
    // special byte at every place.
    for (std::size_t at = 0; at < 48; ++at) {
        // The quote ends the string early and leaves text behind it, the backslash pair is a valid
        // escape, two are control characters, one is a valid two-byte letter and 0xff is never
        // valid UTF-8. Moving each through 48 places puts it at every offset within a stride.
        for (const char* special : {"\"", "\\n", "\x01", "\x1f", "\xc3\xa9", "\xff"}) {
            std::string s(48, 'a');
            s.insert(at, special);
            for (const ParseOptions& options : kPolicies)
                EXPECT_EQ(disagreement("[\"" + s + "\"]", options), "") << s;
        }
    }
}

TEST(FastReader, AgreesWithStrictReaderOnMutatedTexts) {
    const std::string seeds[] = {
        R"({"op":"compute","key":"welch_t_test","inputs":{"x1":"1.5, 2.25, 3","x2":[1,2.5e-3,-0],"alpha":0.05},"target":null})",
        R"([{"a":true,"b":[false,null,"\u00e9\ud83d\ude00"],"c":{"d":-12.5E+3,"e":"x\ty"}},"\u00e9t\u00e9",[[[]]]])",
        "{\"k\":\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80 long enough to stride over\",\"k\":1,\"n\":[0,1e400]}",
    };
    // A character array without a closing zero, so sizeof is exactly the number of choices. The
    // zero byte among them survives because the edited text is a std::string with its own length.
    const char alphabet[] = {'"', '\\', '{', '}', '[', ']', ',', ':', '0', '1', '-', '.', 'e', 'u',
                             ' ', '\n', '\x00', '\x1f', '\x7f', '\x80', '\xc3', '\xed', '\xf4', 'a'};
    // A xorshift generator with a fixed start, so each run makes the same texts and a failure can
    // be repeated. The state must not be zero, or it would stay zero for good.
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (const std::string& seed : seeds) {
        for (int round = 0; round < 4000; ++round) {
            std::string text = seed;
            const int edits = 1 + static_cast<int>(next() % 3);
            // Erasing can empty the text, and the remainder by a size of zero below would be
            // undefined, so the loop stops there.
            for (int e = 0; e < edits && !text.empty(); ++e) {
                const std::size_t at = next() % text.size();
                const char c = alphabet[next() % sizeof alphabet];
                switch (next() % 3) {
                    case 0: text[at] = c; break;
                    case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
                    default: text.erase(at, 1); break;
                }
            }
            for (const ParseOptions& options : kPolicies) {
                const std::string d = disagreement(text, options);
                // Stops at the first disagreement; three seeds, 4000 rounds and four policies make
                // 48000 comparisons, and one fault could otherwise fill the log.
                ASSERT_EQ(d, "") << text;
            }
        }
    }
}

}  // namespace
