// A question read by one named capability with the trace on, so that the
// reading keeps the rule of every value and the candidates that lost.
#pragma once

#include <cstdlib>

#include "ask/read_question.h"
#include "search/index.h"
#include "search/tokens.h"
#include "stats_model/registration.h"

namespace qv::stats {

inline Reading traced_reading(const char* key, const char* question) {
    setenv("QV_ASK_DEBUG", "1", 1);
    const Model& m = statistics_model();
    const auto index = index_for_model(m);
    const auto tokens = tokenize_question(question);
    Reading r = read_question(m, *index, *find_procedure(m.pack, key), tokens);
    unsetenv("QV_ASK_DEBUG");
    return r;
}

}  // namespace qv::stats
