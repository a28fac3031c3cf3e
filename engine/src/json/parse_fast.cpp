// The common road of the reader: one pass over the bytes, strings copied in
// eight-byte strides, no per-byte callbacks. It accepts exactly the documents
// the strict reader accepts and builds the same values with the same source
// offsets; at the first fault it gives up, and the strict reader reads the
// text again to word the fault with its place.
#include "json/parse_fast.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "text/utf8.h"
#include "text/ascii.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv::json {

namespace {

// Multiplying kOnes by a byte value copies it into all eight bytes, so kOnes * 0x20 is
// 0x2020202020202020; kHighs keeps the top bit of each byte, where the tests below leave their
// answers.
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// True when some byte of w is a quote, a backslash, a control character or
// not ASCII: the bytes a string's plain run stops at. False positives only
// cost the byte-wise loop a look.
inline bool has_special(std::uint64_t w) {
    const std::uint64_t quote = w ^ (kOnes * '"');
    const std::uint64_t slash = w ^ (kOnes * '\\');
    // The XOR above turns a matching byte into zero, and (x - 1) & ~x has its top bit set for a
    // zero byte: 0x00 gives 0xFF & 0xFF. For 'A' against the quote, x is 0x63 and 0x62 & 0x9C has
    // the top bit clear.
    const std::uint64_t zero_quote = (quote - kOnes) & ~quote;
    const std::uint64_t zero_slash = (slash - kOnes) & ~slash;
    // A byte under 0x20 wraps and gains the top bit (0x0A - 0x20 is 0xEA), while 'A' gives 0x21.
    // Bytes from 0x80 up are caught by w itself in the result.
    const std::uint64_t below_space = w - kOnes * 0x20;
    return ((zero_quote | zero_slash | below_space | w) & kHighs) != 0;
}


// Gives -1 for anything but a hex digit, so callers must test the sign before converting to
// unsigned.
inline int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Recursive descent over one shared cursor, pos_. A method that returns false may leave the cursor
// and its output half changed, so a failure has to end the whole read. The class stands outside
// the unnamed namespace because Value and Number name qv::json::FastReader as a friend; inside it,
// this would be a different class without access to their private members.
class FastReader {
public:
    FastReader(std::string_view text, const ParseOptions& options)
        : s_(text.data()), n_(text.size()), options_(options) {}

    std::optional<Value> read() {
        skip_blanks();
        // A byte order mark is refused; the strict reader says so.
        if (pos_ < n_ && static_cast<unsigned char>(s_[pos_]) == 0xEF) return std::nullopt;
        Value root;
        if (!value(root, 0)) return std::nullopt;
        skip_blanks();
        // Anything left after the value and its trailing blanks is a fault: "1 2" stops at offset
        // 2 of 3.
        if (pos_ != n_) return std::nullopt;
        return root;
    }

private:
    static constexpr std::size_t no_member = static_cast<std::size_t>(-1);
    // Objects with fewer members than this are searched one by one; from here on lookup builds a
    // hash index.
    static constexpr std::size_t index_from = 16;

    void skip_blanks() {
        while (pos_ < n_) {
            const char c = s_[pos_];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
            ++pos_;
        }
    }

    // Reads one value at the cursor; callers skip the blanks first. depth counts the containers
    // already around the value, 0 for the root.
    bool value(Value& out, std::size_t depth) {
        if (pos_ >= n_) return false;
        const std::size_t start = pos_;
        // Recorded before the dispatch, while the cursor is still on the first byte. The methods
        // called below set only data_, so the offset stays.
        out.offset_ = start;
        switch (s_[pos_]) {
            case '"': {
                std::string text;
                if (!string(text)) return false;
                out.data_ = std::move(text);
                return true;
            }
            case '{':
                return object(out, depth);
            case '[':
                return array(out, depth);
            case 't':
                if (!literal("true")) return false;
                out.data_ = true;
                return true;
            case 'f':
                if (!literal("false")) return false;
                out.data_ = false;
                return true;
            case 'n':
                if (!literal("null")) return false;
                out.data_ = std::monostate{};
                return true;
            // number refuses whatever does not start with a minus or a digit, so stray characters
            // fail here too, such as the ']' in "[1,]".
            default:
                return number(out);
        }
    }

    // Checks only the word itself. In "truex" the word matches, and the x is refused by the
    // caller, which expects a comma, a closing bracket or the end of the text.
    bool literal(std::string_view word) {
        if (n_ - pos_ < word.size() || std::memcmp(s_ + pos_, word.data(), word.size()) != 0)
            return false;
        pos_ += word.size();
        return true;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, not followed by another
    // number character (the strict reader takes such a run as one bad number).
    bool number(Value& out) {
        const std::size_t start = pos_;
        std::size_t i = pos_;
        if (i < n_ && s_[i] == '-') ++i;
        if (i >= n_) return false;
        // A leading zero takes no further digits, so "01" stops after the 0 and is refused by the
        // check on the following character.
        if (s_[i] == '0') {
            ++i;
        } else if (s_[i] >= '1' && s_[i] <= '9') {
            while (i < n_ && is_ascii_digit(s_[i])) ++i;
        } else {
            return false;
        }
        if (i < n_ && s_[i] == '.') {
            const std::size_t first = ++i;
            while (i < n_ && is_ascii_digit(s_[i])) ++i;
            if (i == first) return false;
        }
        if (i < n_ && (s_[i] == 'e' || s_[i] == 'E')) {
            ++i;
            if (i < n_ && (s_[i] == '+' || s_[i] == '-')) ++i;
            const std::size_t first = i;
            while (i < n_ && is_ascii_digit(s_[i])) ++i;
            if (i == first) return false;
        }
        if (i < n_) {
            const char c = s_[i];
            if (is_ascii_digit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E') return false;
        }
        // The text is kept as written and not converted, so neither length nor size of the number
        // is a fault here. The cursor moves only now, after the whole number has passed.
        out.data_ = Number(std::string(s_ + start, i - start));
        pos_ = i;
        return true;
    }

    // A string from its opening quote; the decoded text goes to out.
    bool string(std::string& out) {
        ++pos_;
        for (;;) {
            // Start of a stretch of plain bytes, which is appended as one block once the loops
            // below find where it ends.
            const std::size_t run = pos_;
#if defined(__SSE2__)
            // Sixteen bytes a step where the vector unit is there; the loops
            // below then stop at once on the byte found.
            const __m128i quote = _mm_set1_epi8('"');
            const __m128i slash = _mm_set1_epi8('\\');
            const __m128i space = _mm_set1_epi8(0x20);
            while (pos_ + 16 <= n_) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s_ + pos_));
                // A signed comparison: bytes from 0x80 up are below the space too.
                const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, slash)),
                                                 _mm_cmplt_epi8(v, space));
                // Bit k of the mask belongs to byte k, so the count of trailing zeros is the
                // distance to the first hit: with abc" at the front, bit 3 is the lowest set and
                // the cursor moves by 3.
                const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
                if (mask != 0) {
                    pos_ += static_cast<std::size_t>(std::countr_zero(mask));
                    break;
                }
                pos_ += 16;
            }
#endif
            // Handles what is left when fewer than sixteen bytes remain, or the whole run without
            // SSE2. The memcpy allows a load from any alignment.
            while (pos_ + 8 <= n_) {
                std::uint64_t w;
                std::memcpy(&w, s_ + pos_, 8);
                if (has_special(w)) break;
                pos_ += 8;
            }
            // Finds the exact stopping byte. Its condition must name the same bytes as the wider
            // tests above, or the result would depend on where a byte falls in a stride.
            while (pos_ < n_) {
                const auto c = static_cast<unsigned char>(s_[pos_]);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++pos_;
            }
            out.append(s_ + run, pos_ - run);
            if (pos_ >= n_) return false;
            const auto c = static_cast<unsigned char>(s_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                // Both helpers append the decoded bytes and move the cursor past them, so the next
                // turn of the loop starts a fresh run.
                if (!escape(out)) return false;
            } else if (!multibyte(out)) {
                return false;
            }
        }
    }

    bool escape(std::string& out) {
        if (pos_ + 1 >= n_) return false;
        const char e = s_[pos_ + 1];
        // Moves past the backslash and the letter, so that hex4 starts on the first digit.
        pos_ += 2;
        switch (e) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        std::uint32_t cp = 0;
        if (!hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return false;  // a low half alone
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // A high half counts only with a low half escaped directly after it.
            if (pos_ + 1 >= n_ || s_[pos_] != '\\' || s_[pos_ + 1] != 'u') return false;
            pos_ += 2;
            std::uint32_t low = 0;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        utf8::append(out, static_cast<char32_t>(cp));
        return true;
    }

    bool hex4(std::uint32_t& cp) {
        // pos_ never passes n_, so the subtraction cannot wrap.
        if (n_ - pos_ < 4) return false;
        cp = 0;
        for (int k = 0; k < 4; ++k) {
            const int h = hex_value(s_[pos_ + k]);
            if (h < 0) return false;
            cp = cp * 16 + static_cast<std::uint32_t>(h);
        }
        pos_ += 4;
        return true;
    }

    // One well-formed UTF-8 sequence of two to four bytes, copied as it stands.
    bool multibyte(std::string& out) {
        const std::size_t len = utf8::sequence_length(std::string_view(s_, n_), pos_);
        // The byte here is not ASCII, so a length under 2 is treated as a malformed sequence.
        if (len < 2) return false;
        out.append(s_ + pos_, len);
        pos_ += len;
        return true;
    }

    bool array(Value& out, std::size_t depth) {
        // With a cap of 1 the outermost array, at depth 0, passes and one inside it, at depth 1,
        // fails.
        if (depth >= options_.max_depth) return false;
        ++pos_;
        Array items;
        skip_blanks();
        // An empty array is recognised only here, before any element; after a comma a value must
        // follow.
        if (pos_ < n_ && s_[pos_] == ']') {
            ++pos_;
            out.data_ = std::move(items);
            return true;
        }
        for (;;) {
            // The element is built in place. The recursive call cannot grow this vector, so the
            // reference from back() stays valid throughout.
            items.emplace_back();
            if (!value(items.back(), depth + 1)) return false;
            skip_blanks();
            if (pos_ >= n_) return false;
            const char c = s_[pos_++];
            if (c == ']') break;
            if (c != ',') return false;
            skip_blanks();
        }
        out.data_ = std::move(items);
        return true;
    }

    bool object(Value& out, std::size_t depth) {
        if (depth >= options_.max_depth) return false;
        ++pos_;
        Object members;
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> index;
        skip_blanks();
        if (pos_ < n_ && s_[pos_] == '}') {
            ++pos_;
            out.data_ = std::move(members);
            return true;
        }
        for (;;) {
            // Also refuses a trailing comma, since after one a '}' stands where a key must begin.
            if (pos_ >= n_ || s_[pos_] != '"') return false;
            std::string key;
            if (!string(key)) return false;
            skip_blanks();
            if (pos_ >= n_ || s_[pos_] != ':') return false;
            ++pos_;
            skip_blanks();
            // Under Keep no lookup is made, so each member is appended and the index is never
            // built.
            std::size_t at = no_member;
            if (options_.duplicate_keys != DuplicateKeys::Keep) {
                at = lookup(members, index, key);
                // A repeat the caller refuses: the strict reader words it.
                if (at != no_member && options_.duplicate_keys == DuplicateKeys::Error) return false;
            }
            if (at != no_member) {
                // Under LastWins the repeat is read into the existing slot, which keeps the first
                // key's position and takes the later value's offset.
                if (!value(members[at].value, depth + 1)) return false;
            } else {
                members.push_back(Member{std::move(key), Value()});
                if (!value(members.back().value, depth + 1)) return false;
                // key has been moved from, so the index copies it from the member. Without this
                // step a later repeat of this key would go unnoticed.
                if (index) index->emplace(members.back().key, members.size() - 1);
            }
            skip_blanks();
            if (pos_ >= n_) return false;
            const char c = s_[pos_++];
            if (c == '}') break;
            if (c != ',') return false;
            skip_blanks();
        }
        out.data_ = std::move(members);
        return true;
    }

    static std::size_t lookup(const Object& members,
                              std::unique_ptr<std::unordered_map<std::string, std::size_t>>& index,
                              const std::string& key) {
        // Built on the first lookup that finds sixteen members, covering positions 0 to 15; object
        // then adds each new member itself. Keys are unique here, so emplace drops none.
        if (!index && members.size() >= index_from) {
            index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
            for (std::size_t i = 0; i < members.size(); ++i) index->emplace(members[i].key, i);
        }
        if (index) {
            auto it = index->find(key);
            return it == index->end() ? no_member : it->second;
        }
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i].key == key) return i;
        return no_member;
    }

    // Borrowed from the caller and not necessarily zero-terminated, so reads have to be bounded by
    // n_.
    const char* s_;
    std::size_t n_;
    std::size_t pos_ = 0;
    // A reference, so the options must outlive the reader.
    const ParseOptions& options_;
};

std::optional<Value> parse_fast(std::string_view text, const ParseOptions& options) {
    // The caller's cap decides, not the real nesting: a cap of 1025 gives nothing even for a flat
    // text. An empty result therefore does not prove the text faulty.
    if (options.max_depth > fast_max_depth) return std::nullopt;
    return FastReader(text, options).read();
}

}  // namespace qv::json
