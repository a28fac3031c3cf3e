// qv_road_timer: the compute road of a request line timed inside one
// process, with no pipe between the caller and the engine. Each line of
// standard input is a compute request as tools/qovarn-json takes it; the
// reply line is the median time of answering it, in seconds, a space, and
// the answer itself.
//
// One timed answer is what the JSON driver does for a compute line after
// reading it: a copy of the line, the JSON read, the solve (both runs of the
// body, the check) and the answer text, with no figure cache. A line is
// answered at least five times and until 0.2 s have passed (at most 201
// times), as bench/stats_compare.py times its other columns. The heap is
// set up as the JSON driver sets it, so that the two columns differ only in
// the pipe.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <malloc.h>

#include "compute/solve_json.h"
#include "stats_model/registration.h"

namespace {

std::string answer(const qv::Model& model, const std::string& line) {
    std::string copy = line;
    return qv::solve_json(model, qv::parse_request(copy), qv::FigureCache::Skip);
}

}  // namespace

int main() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    const qv::Model& model = qv::stats::statistics_model();
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string reply = answer(model, line);
        std::vector<double> times;
        double spent = 0.0;
        while (times.size() < 5 || (spent < 0.2 && times.size() < 201)) {
            const auto start = std::chrono::steady_clock::now();
            std::string again = answer(model, line);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            if (again != reply) {
                std::fprintf(stderr, "qv_road_timer: the same line was answered two ways\n");
                return 1;
            }
            times.push_back(took.count());
            spent += took.count();
        }
        std::sort(times.begin(), times.end());
        const size_t k = times.size();
        const double median = k % 2 ? times[k / 2] : (times[k / 2 - 1] + times[k / 2]) / 2.0;
        std::printf("%.9g %s\n", median, reply.c_str());
        std::fflush(stdout);
    }
    return 0;
}
