// qovarn-json: the engine driven through JSON, one request per line on
// standard input, one reply per line on standard output.
//
//   {"op":"compute","key":"...","inputs":{...},"target":"..."}
//   {"op":"search","query":"...","limit":N}
//   {"op":"ask","question":"..."}
//   {"op":"figures","key":"...","inputs":{...}[,"target":...][,"ms":N][,"budget":N]}
//
// A search line gets the desktop search bridge's hits, best first, as an
// array of {"model","key","name","topic","score"} (limit 60 when not given).
// A figures line gets the figure list (slug, title, svg, caption per figure).
//
// A compute line is handed to the engine's compute entry exactly as it
// stands (the "op" member is ignored there like any other member), and so is
// a line that is not JSON or has no "op", so that a malformed line gets the
// engine's own UNRECOGNIZED_FORMAT answer. Every line gets exactly one reply
// line, whatever it holds: a line longer than 256 MiB is not read but
// refused with one UNRECOGNIZED_FORMAT reply, and a line whose answer runs
// out of memory gets one INTERNAL_ERROR reply; the next line is read as
// usual after either. When the replies cannot be written (a full disk, a
// closed pipe) the driver says so on standard error and exits with 1.
//
// The model is the statistics model, or with --test-model the engine's test
// model (the one the engine tests and the fuzzer use).
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include "ask/ask.h"
#include "compute/solve_json.h"
#include "figures/figures.h"
#include "json/json.h"
#include "model/number_readers.h"
#include "model/solve.h"
#include "test_model/test_model.h"
#include "stats_model/registration.h"
#include "lookup/search_bridge.h"

namespace {

constexpr std::string_view kUsage =
    "usage: qovarn-json [--test-model] < requests > replies\n"
    "one JSON request per line (at most 256 MiB a line), one reply line each\n";

constexpr std::size_t kMaxLineBytes = std::size_t{256} << 20;
// A line buffer larger than this is given back once the line is read.
constexpr std::size_t kKeepLineBytes = std::size_t{1} << 20;

constexpr std::string_view kTooLong =
    "{\"outcome\":\"UNRECOGNIZED_FORMAT\",\"message\":\"not a JSON request: the line is longer than 256 MiB\"}";
constexpr std::string_view kOutOfMemory =
    "{\"outcome\":\"INTERNAL_ERROR\",\"message\":\"Internal error: answering this line needed more memory than "
    "is available.\",\"value\":null,\"unit\":null}";

// Lines of standard input, each read only up to kMaxLineBytes: the rest of
// a longer line is skipped, so its size never reaches memory.
class LineReader {
public:
    enum class Got { Line, TooLong, NoMemory, End };

    Got next(std::string& line) {
        line.clear();
        bool any = false;
        Got kind = Got::Line;
        for (;;) {
            if (pos_ == end_ && !fill()) return any ? kind : Got::End;
            any = true;
            const char* start = buf_.data() + pos_;
            const void* nl = std::memchr(start, '\n', end_ - pos_);
            const std::size_t n = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - start) : end_ - pos_;
            // A line longer than the buffer starts at the size of the last
            // long line, so that a run of similar lines grows no copies.
            if (kind == Got::Line && !nl && line.empty() && hint_ > line.capacity()) {
                try {
                    line.reserve(hint_);
                } catch (const std::bad_alloc&) {
                }
            }
            if (kind == Got::Line) kind = keep(line, start, n);
            if (nl && kind == Got::Line && line.size() > buf_.size()) hint_ = std::min(line.size() + 1, kMaxLineBytes);
            pos_ += n + (nl ? 1 : 0);
            if (nl) return kind;
        }
    }

private:
    // read(2), not fread: a line must be answered as soon as it arrives.
    bool fill() {
        pos_ = 0;
        end_ = 0;
        for (;;) {
            const ssize_t got = ::read(STDIN_FILENO, buf_.data(), buf_.size());
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            end_ = static_cast<std::size_t>(got);
            return true;
        }
    }

    static Got keep(std::string& line, const char* start, std::size_t n) {
        if (line.size() + n > kMaxLineBytes) {
            std::string().swap(line);
            return Got::TooLong;
        }
        try {
            // Growth by half keeps a line of up to 21 MiB below the mmap
            // threshold, so that its pages are reused rather than given back.
            if (line.size() + n > line.capacity())
                line.reserve(std::max(line.size() + n, line.capacity() + line.capacity() / 2));
            line.append(start, n);
        } catch (const std::bad_alloc&) {
            std::string().swap(line);
            return Got::NoMemory;
        }
        return Got::Line;
    }

    std::vector<char> buf_ = std::vector<char>(std::size_t{1} << 16);
    std::size_t hint_ = 0;  // bytes of the last line longer than buf_
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
};

// One reply line on standard output; false when it could not be written.
bool write_reply(std::string_view reply) {
    if (std::fwrite(reply.data(), 1, reply.size(), stdout) != reply.size()) return false;
    if (std::fputc('\n', stdout) == EOF) return false;
    return std::fflush(stdout) == 0;
}

int write_failed() {
    const int err = errno;
    std::fprintf(stderr, "qovarn-json: cannot write the replies: %s\n", err ? std::strerror(err) : "write error");
    return 1;
}

std::string refusal(std::string_view message) {
    std::string out = "{\"outcome\":\"UNRECOGNIZED_FORMAT\",\"message\":";
    qv::json::write_string(message, out);
    out += '}';
    return out;
}

std::string unknown_op(std::string_view op) {
    return refusal("unknown op '" + qv::clipped_text(op) + "'; this driver answers \"compute\", \"search\", \"ask\" and \"figures\"");
}

// The hits of the search bridge as JSON; the score keeps its shortest
// single-precision text.
std::string search_line(const qv::json::Value& request, bool test_model) {
    if (test_model) return refusal("search answers the statistics model only");
    const qv::json::Value& query = request.get("query");
    if (!query.is_string()) return refusal("a search needs \"query\" as a string");
    std::uint64_t limit = 60;
    if (const qv::json::Value* l = request.find("limit")) {
        const qv::json::Number* n = l->if_number();
        std::optional<std::uint64_t> v = n ? n->to_uint64() : std::nullopt;
        if (!v) return refusal("\"limit\" must be a whole number from 0 up");
        limit = *v;
    }
    qv::json::Value hits = qv::json::Value::array();
    for (const qv::desktop::SearchHit& h : qv::desktop::search_model(query.as_string(), limit)) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, h.score);
        qv::json::Value hit = qv::json::Value::object();
        hit.append("model", h.model);
        hit.append("key", h.key);
        hit.append("name", h.title);
        hit.append("topic", h.topic);
        hit.append("score", ec == std::errc() ? *qv::json::Value::from_number_text(std::string_view(buf, end - buf))
                                              : qv::json::Value(0));
        hits.push_back(std::move(hit));
    }
    return qv::json::write(hits);
}

// The line is read once here; a compute line hands the document on, and so
// does a line that is not JSON (the engine words its UNRECOGNIZED_FORMAT).
std::string answer_line(const qv::Model& model, std::string& line, bool test_model) {
    qv::json::ParseResult parsed = qv::parse_request(line);
    if (parsed.ok()) {
        const qv::json::Value* op = parsed.value().find("op");
        if (op && op->is_string() && op->as_string() == "search") return search_line(parsed.value(), test_model);
        if (op && op->is_string() && op->as_string() == "figures") return qv::figures_json(model, line);
        if (op && op->is_string() && op->as_string() == "ask") return qv::ask_json(model, parsed.value());
        if (op && !(op->is_string() && op->as_string() == "compute")) {
            return unknown_op(op->is_string() ? op->as_string() : std::string_view(qv::json::write(*op)));
        }
    }
    // A long line is not kept beside its document while the answer is worked out.
    if (line.capacity() > kKeepLineBytes) std::string().swap(line);
    // This driver never asks for figures of a compute line.
    return qv::solve_json(model, std::move(parsed), qv::FigureCache::Skip);
}

}  // namespace

int main(int argc, char** argv) {
    bool use_test_model = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--test-model") {
            use_test_model = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
            return 0;
        }
        std::fwrite(kUsage.data(), 1, kUsage.size(), stderr);
        return 2;
    }
    // Blocks up to 32 MiB (glibc's largest mmap threshold) come from the heap
    // and stay there once freed: the lists of one long request reuse the
    // pages of the one before instead of faulting in fresh ones.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    // A larger pipe lets a writer hand over a long line in one write instead
    // of waiting on each 64 KiB the reader takes; a file or terminal, or a
    // system that refuses the size, is left as it is.
    (void)::fcntl(STDIN_FILENO, F_SETPIPE_SZ, 1 << 20);
    const qv::Model& model = use_test_model ? qv::test_model() : qv::stats::statistics_model();

    LineReader reader;
    std::string line;
    std::string reply;
    for (;;) {
        const LineReader::Got got = reader.next(line);
        if (got == LineReader::Got::End) break;
        bool written = false;
        if (got == LineReader::Got::TooLong) {
            written = write_reply(kTooLong);
        } else if (got == LineReader::Got::NoMemory) {
            written = write_reply(kOutOfMemory);
        } else {
            bool answered = true;
            try {
                reply = answer_line(model, line, use_test_model);
            } catch (const std::bad_alloc&) {
                std::string().swap(reply);
                answered = false;
            }
            written = write_reply(answered ? std::string_view(reply) : kOutOfMemory);
        }
        if (!written) return write_failed();
    }
    if (std::fclose(stdout) != 0) return write_failed();
    return 0;
}
