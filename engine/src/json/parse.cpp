// Most documents are read by the single-pass reader of parse_fast.cpp; the
// strict reader below reads the ones it gives up on, and words the fault.
//
// The strict reader drives nlohmann-json's SAX parser and builds Values from its
// events. nlohmann does the lexing and the grammar; three things it does not
// do the way we need are handled around it:
//
// - Number text. nlohmann converts numbers as it reads them (strtod, which
//   follows the locale, and which fails on 1e400), and hands the text only to
//   the float callback. So the feed below shows nlohmann every well-formed
//   number as "0" padded with blanks to the same length, and the number
//   callbacks take the exact text from the source. Lengths are unchanged, so
//   nlohmann's error offsets stay offsets into the source.
// - Positions. The SAX events carry none; the feed counts the bytes handed
//   out, which places every event in the source.
// - Strictness gaps: nlohmann takes a NUL byte outside strings for the end of
//   the input and skips a byte order mark. The feed shows NUL, and a leading
//   0xEF, as an invalid byte; a whole byte order mark is refused up front.
#include "json/parse.h"

#include <memory>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "json/parse_fast.h"
#include "json/write.h"
#include "text/ascii.h"

namespace qv::json {

namespace {

bool is_number_char(char c) {
    return is_ascii_digit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

class Feed {
public:
    explicit Feed(std::string_view src) : src_(src) {}

    bool at_end() const noexcept { return pos_ >= src_.size(); }
    // The byte at the read position, decided when first asked for, so the
    // state never runs ahead of what nlohmann has read.
    const char& current() {
        if (loaded_ != pos_) {
            load(pos_);
            loaded_ = pos_;
        }
        return cur_;
    }
    void advance() {
        current();  // every byte passes through load, in order
        ++pos_;
    }
    // Bytes handed out so far.
    std::size_t consumed() const noexcept { return pos_; }
    std::size_t number_begin() const noexcept { return num_begin_; }
    std::size_t number_end() const noexcept { return num_end_; }

private:
    // Decides what nlohmann sees for src_[i]; called once per byte, in order.
    void load(std::size_t i) {
        const char c = src_[i];
        cur_ = c;
        if (i < pad_end_) {
            cur_ = ' ';
            return;
        }
        if (i < raw_end_) return;
        if (in_string_) {
            if (escaped_) escaped_ = false;
            else if (c == '\\') escaped_ = true;
            else if (c == '"') in_string_ = false;
            return;
        }
        if (c == '"') {
            in_string_ = true;
        } else if (c == '-' || is_ascii_digit(c)) {
            std::size_t end = i;
            while (end < src_.size() && is_number_char(src_[end])) ++end;
            if (is_number_text(src_.substr(i, end - i))) {
                num_begin_ = i;
                num_end_ = end;
                pad_end_ = end;
                cur_ = '0';
            } else {
                raw_end_ = end;  // let nlohmann find and word the fault
            }
        } else if (c == '\0' || (i == 0 && c == '\xEF')) {
            // An invalid byte, not the end of the input nor half a byte order mark.
            cur_ = '\x01';
        }
    }

    std::string_view src_;
    std::size_t pos_ = 0;
    std::size_t loaded_ = static_cast<std::size_t>(-1);
    char cur_ = 0;
    bool in_string_ = false;
    bool escaped_ = false;
    std::size_t pad_end_ = 0;
    std::size_t raw_end_ = 0;
    std::size_t num_begin_ = 0;
    std::size_t num_end_ = 0;
};

// Single-pass input iterator over a Feed, for nlohmann's iterator adapter.
class FeedIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    FeedIterator() = default;
    explicit FeedIterator(Feed* feed) : feed_(feed) {}

    reference operator*() const { return feed_->current(); }
    FeedIterator& operator++() {
        feed_->advance();
        return *this;
    }
    FeedIterator operator++(int) {
        FeedIterator old = *this;
        feed_->advance();
        return old;
    }
    friend bool operator==(const FeedIterator& a, const FeedIterator& b) {
        return a.done() == b.done();
    }

private:
    bool done() const { return !feed_ || feed_->at_end(); }
    Feed* feed_ = nullptr;
};

bool is_blank_or_separator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == ':';
}

// nlohmann's message without its "[json.exception...] parse error at line
// ..., column ...: " prefix (we place errors ourselves) and without the
// "; last read: '...'" echo, which can be long and hold any bytes.
std::string library_message(const std::string& what, const std::string& last_token) {
    std::string msg = what;
    if (msg.rfind("[json.exception.", 0) == 0) {
        std::size_t close = msg.find("] ");
        if (close != std::string::npos) msg.erase(0, close + 2);
    }
    if (msg.rfind("parse error", 0) == 0) {
        std::size_t colon = msg.find(": ");
        if (colon != std::string::npos) msg.erase(0, colon + 2);
    }
    const std::string echo = "; last read: '" + last_token + "'";
    if (std::size_t at = msg.find(echo); at != std::string::npos) msg.erase(at, echo.size());
    return msg;
}

}  // namespace

// Builds the document from the SAX events; a friend of Value for the offsets.
class SaxBuilder {
public:
    using json = nlohmann::json;

    SaxBuilder(std::string_view src, const Feed& feed, const ParseOptions& options)
        : src_(src), feed_(feed), options_(options) {}

    bool null() { return scalar(Value()); }
    bool boolean(bool b) { return scalar(Value(b)); }
    bool number_integer(json::number_integer_t) { return number(); }
    bool number_unsigned(json::number_unsigned_t) { return number(); }
    bool number_float(json::number_float_t, const json::string_t&) { return number(); }
    bool string(json::string_t& s) { return scalar(Value(std::move(s))); }
    bool binary(json::binary_t&) { return fail("binary values are not JSON", prev_end_); }

    bool start_object(std::size_t) { return open(Value::object()); }
    bool start_array(std::size_t) { return open(Value::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(json::string_t& k) {
        const std::size_t start = value_start();
        prev_end_ = feed_.consumed();
        Frame& f = stack_.back();
        f.replace_at = no_member;
        if (options_.duplicate_keys != DuplicateKeys::Keep) {
            const std::size_t at = lookup(f, k);
            if (at != no_member) {
                if (options_.duplicate_keys == DuplicateKeys::Error)
                    return fail("duplicate key " + quote(k), start);
                f.replace_at = at;
            }
        }
        f.key = std::move(k);
        return true;
    }

    bool parse_error(std::size_t position, const std::string& last_token,
                     const nlohmann::detail::exception& ex) {
        // position counts bytes read, the faulty one included (one past the
        // end when the input ran out).
        const std::size_t offset = std::min(position > 0 ? position - 1 : 0, src_.size());
        return fail(library_message(ex.what(), last_token), offset);
    }

    bool has_error() const { return error_.has_value(); }
    ParseError take_error() { return std::move(*error_); }
    Value take_root() { return std::move(root_); }

    bool fail(std::string message, std::size_t offset) {
        if (!error_) error_ = ParseError{std::move(message), offset, locate(src_, offset)};
        return false;
    }

private:
    static constexpr std::size_t no_member = static_cast<std::size_t>(-1);
    // Objects this large get a key index, so repeated-key checks stay linear.
    static constexpr std::size_t index_from = 16;

    struct Frame {
        Value container;
        std::string key;                   // pending key of an object
        std::size_t replace_at = no_member;  // member a repeated key replaces
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> index;
    };

    std::size_t value_start() const {
        std::size_t i = prev_end_;
        while (i < src_.size() && is_blank_or_separator(src_[i])) ++i;
        return i;
    }

    std::size_t lookup(Frame& f, const std::string& k) {
        const Object& members = *f.container.if_object();
        if (!f.index && members.size() >= index_from) {
            f.index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
            for (std::size_t i = 0; i < members.size(); ++i) f.index->emplace(members[i].key, i);
        }
        if (f.index) {
            auto it = f.index->find(k);
            return it == f.index->end() ? no_member : it->second;
        }
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i].key == k) return i;
        return no_member;
    }

    bool number() {
        const std::size_t start = value_start();
        const std::size_t b = feed_.number_begin(), e = feed_.number_end();
        // nlohmann also reads the head of a malformed run such as 01 or 1.5.3
        // as a number; the run as a whole is not one.
        if (b != start || e <= b) return fail("invalid number", start);
        prev_end_ = e;
        return add(*Value::from_number_text(src_.substr(b, e - b)), b);
    }

    bool scalar(Value v) {
        const std::size_t start = value_start();
        prev_end_ = feed_.consumed();
        return add(std::move(v), start);
    }

    bool open(Value container) {
        const std::size_t start = value_start();
        prev_end_ = feed_.consumed();
        if (stack_.size() >= options_.max_depth)
            return fail("nesting deeper than " + std::to_string(options_.max_depth) + " levels", start);
        container.offset_ = start;
        stack_.push_back(Frame{std::move(container), {}, no_member, nullptr});
        return true;
    }

    bool close() {
        prev_end_ = feed_.consumed();
        Value done = std::move(stack_.back().container);
        stack_.pop_back();
        const std::size_t start = done.offset_;
        return add(std::move(done), start);
    }

    bool add(Value v, std::size_t start) {
        v.offset_ = start;
        if (stack_.empty()) {
            root_ = std::move(v);
            return true;
        }
        Frame& f = stack_.back();
        if (Array* a = f.container.if_array()) {
            a->push_back(std::move(v));
            return true;
        }
        Object& members = *f.container.if_object();
        if (f.replace_at != no_member) {
            members[f.replace_at].value = std::move(v);
            f.replace_at = no_member;
            return true;
        }
        members.push_back(Member{std::move(f.key), std::move(v)});
        if (f.index) f.index->emplace(members.back().key, members.size() - 1);
        return true;
    }

    std::string_view src_;
    const Feed& feed_;
    const ParseOptions& options_;
    std::vector<Frame> stack_;
    Value root_;
    std::size_t prev_end_ = 0;
    std::optional<ParseError> error_;
};

Location locate(std::string_view text, std::size_t offset) noexcept {
    offset = std::min(offset, text.size());
    Location loc;
    for (std::size_t i = 0; i < offset; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++loc.line;
            loc.column = 1;
        } else if ((c & 0xC0) != 0x80) {  // continuation bytes belong to their character
            ++loc.column;
        }
    }
    return loc;
}

std::string ParseError::describe() const {
    return message + " at line " + std::to_string(where.line) + " column " +
           std::to_string(where.column);
}

ParseResult parse(std::string_view text, const ParseOptions& options) {
    try {
        if (auto fast = parse_fast(text, options)) return std::move(*fast);
    } catch (const std::bad_alloc&) {
        return ParseError{"out of memory while reading JSON", 0, Location{}};
    }
    return parse_strict(text, options);
}

ParseResult parse_strict(std::string_view text, const ParseOptions& options) {
    try {
        if (text.substr(0, 3) == "\xEF\xBB\xBF")
            return ParseError{"unexpected byte order mark", 0, Location{}};
        Feed feed(text);
        SaxBuilder builder(text, feed, options);
        const bool ok = nlohmann::json::sax_parse(FeedIterator(&feed), FeedIterator(), &builder,
                                                  nlohmann::json::input_format_t::json,
                                                  /*strict=*/true, /*ignore_comments=*/false);
        if (builder.has_error()) return builder.take_error();
        if (!ok) {
            builder.fail("invalid JSON", feed.consumed());
            return builder.take_error();
        }
        return builder.take_root();
    } catch (const std::bad_alloc&) {
        return ParseError{"out of memory while reading JSON", 0, Location{}};
    } catch (const std::exception& e) {
        return ParseError{std::string("cannot read JSON: ") + e.what(), 0, Location{}};
    } catch (...) {
        return ParseError{"cannot read JSON", 0, Location{}};
    }
}

}  // namespace qv::json
