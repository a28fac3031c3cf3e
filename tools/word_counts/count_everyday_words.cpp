// Counts, at build time, the words of questions of other subjects and of
// statistics questions in the development question sets, for the reader's
// other-subject check, and writes them as a C++ table the statistics library
// compiles in.
//
//   count_everyday_words --min-questions N <table out> <set.jsonl>...
//
// Each line of a set is a JSON object with "question" and "topic" ("off topic"
// marks a question of another subject). Words are cut by the check's own
// everyday_words, each counted once per question; a word said in fewer than N
// questions in all is left out. A set named *heldout* is refused: the
// held-out questions judge the reader and are never counted. Anything
// malformed stops the build with a message naming the file and line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.h"
#include "stats_model/everyday_words.h"

namespace {

struct Failure {
    std::string text;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw Failure{where + ": " + what}; }

struct Counts {
    std::uint32_t other = 0;
    std::uint32_t statistics = 0;
};

struct Tally {
    std::uint32_t other_questions = 0;
    std::uint32_t statistics_questions = 0;
    std::map<std::string, Counts> words;  // sorted by bytes, as the check looks them up
};

void count_set(const std::string& path, Tally& tally) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.find("heldout") != std::string::npos) fail(path, "a held-out set is never counted");
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path, "cannot be read");
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const std::string where = path + ":" + std::to_string(number);
        qv::json::ParseResult r = qv::json::parse(line);
        if (!r.ok()) fail(where, r.error().describe());
        const qv::json::Value& q = r.value();
        const qv::json::Value* question = q.is_object() ? q.find("question") : nullptr;
        const qv::json::Value* topic = q.is_object() ? q.find("topic") : nullptr;
        if (question == nullptr || !question->is_string()) fail(where, "'question' must be a text");
        if (topic == nullptr || !topic->is_string()) fail(where, "'topic' must be a text");
        const bool other = topic->as_string() == "off topic";
        ++(other ? tally.other_questions : tally.statistics_questions);
        for (std::string& w : qv::stats::everyday_words(question->as_string())) {
            Counts& c = tally.words[std::move(w)];
            ++(other ? c.other : c.statistics);
        }
    }
    if (in.bad()) fail(path, "cannot be read to the end");
}

// A C++ string literal of the word's bytes.
std::string literal(std::string_view word) {
    std::string out = "\"";
    for (unsigned char c : word) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\' && c != '?') {
            out.push_back(static_cast<char>(c));
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\%03o", c);
            out += hex;
        }
    }
    return out + "\"";
}

std::string table_text(const Tally& tally, std::uint32_t min_questions, std::size_t sets) {
    std::ostringstream text, counts;
    std::uint64_t at = 0;
    for (const auto& [word, c] : tally.words) {
        if (c.other + c.statistics < min_questions) continue;
        text << "    " << literal(word + '\0') << "\n";
        counts << "    {" << at << ", " << c.other << ", " << c.statistics << "},\n";
        at += word.size() + 1;
    }
    if (at == 0) fail("the question sets", "no word is said in " + std::to_string(min_questions) + " questions");
    if (at > UINT32_MAX) fail("the question sets", "the words are too many for the table");
    std::ostringstream s;
    s << "// Counted by count_everyday_words from " << sets << " question sets; do not edit.\n"
      << "// The words, each ended by a zero byte; then, for each, where it starts,\n"
      << "// and the questions of other subjects and statistics questions that say it.\n"
      << "constexpr char kWordText[] =\n"
      << text.str() << "    \"\";\n"
      << "constexpr WordCounts kWordCounts[] = {\n"
      << counts.str() << "};\n"
      << "constexpr WordCountTable kWordCountTable{" << tally.other_questions << ", " << tally.statistics_questions
      << ", kWordText, kWordCounts};\n";
    return s.str();
}

void write_file(const std::string& path, const std::string& text) {
    // Written beside and renamed, so that a build stopped halfway leaves no
    // half table for the next build to take as done.
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) fail(path, "cannot be written");
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) fail(path, "cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() < 4 || args[0] != "--min-questions")
            fail("count_everyday_words", "usage: count_everyday_words --min-questions N <table out> <set.jsonl>...");
        char* end = nullptr;
        const unsigned long min_questions = std::strtoul(args[1].c_str(), &end, 10);
        if (args[1].empty() || *end != '\0' || min_questions < 1 || min_questions > 1000000)
            fail("--min-questions", "'" + args[1] + "' is not a count from 1 to 1000000");
        Tally tally;
        for (std::size_t i = 3; i < args.size(); ++i) count_set(args[i], tally);
        if (tally.other_questions == 0 || tally.statistics_questions == 0)
            fail("the question sets", "both questions of other subjects and statistics questions are needed");
        write_file(args[2], table_text(tally, static_cast<std::uint32_t>(min_questions), args.size() - 3));
    } catch (const Failure& f) {
        std::fprintf(stderr, "count_everyday_words: %s\n", f.text.c_str());
        return 1;
    }
    return 0;
}
