// qovarn-json: the engine driven through JSON, one request per line on
// standard input, one reply per line on standard output.
//
//   {"op":"compute","key":"...","inputs":{...},"target":"..."}
//   {"op":"ask","question":"..."}
//   {"op":"figures","key":"...","inputs":{...}[,"target":...][,"ms":N][,"budget":N]}
//
// A figures line gets the figure list (slug, title, svg, caption per figure).
//
// A compute line is handed to the engine's compute entry exactly as it
// stands (the "op" member is ignored there like any other member), and so is
// a line that is not JSON or has no "op", so that a malformed line gets the
// engine's own UNRECOGNIZED_FORMAT answer. Every line gets exactly one reply
// line, whatever it holds.
//
// The model is the statistics model, or with --test-model the engine's test
// model (the one the engine tests and the fuzzer use).
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "ask/ask.h"
#include "compute/solve_json.h"
#include "figures/figures.h"
#include "json/json.h"
#include "model/solve.h"
#include "model/solve_test_model.h"
#include "stats_model/registration.h"

namespace {

constexpr std::string_view kUsage = "usage: qovarn-json [--test-model] < requests > replies\n";

std::string unknown_op(std::string_view op) {
    std::string out = "{\"outcome\":\"UNRECOGNIZED_FORMAT\",\"message\":";
    qv::json::write_string("unknown op '" + std::string(op) + "'; this driver answers \"compute\"", out);
    out += '}';
    return out;
}

std::string answer_line(const qv::Model& model, std::string_view line) {
    qv::json::ParseOptions opts;
    opts.duplicate_keys = qv::json::DuplicateKeys::LastWins;
    qv::json::ParseResult parsed = qv::json::parse(line, opts);
    if (parsed.ok()) {
        const qv::json::Value* op = parsed.value().find("op");
        if (op && op->is_string() && op->as_string() == "figures") return qv::figures_json(model, line);
        if (op && op->is_string() && op->as_string() == "ask") return qv::ask_json(model, parsed.value());
        if (op && !(op->is_string() && op->as_string() == "compute")) {
            return unknown_op(op->is_string() ? op->as_string() : std::string_view(qv::json::write(*op)));
        }
    }
    return qv::solve_json(model, line);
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
    const qv::Model& model = use_test_model ? qv::test_model() : qv::stats::statistics_model();

    std::ios::sync_with_stdio(false);
    std::string line;
    std::string reply;
    while (std::getline(std::cin, line)) {
        reply = answer_line(model, line);
        reply += '\n';
        std::fwrite(reply.data(), 1, reply.size(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
