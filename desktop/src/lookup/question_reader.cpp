#include "lookup/question_reader.h"

#include "ask/ask.h"
#include "json/json.h"
#include "stats_model/registration.h"

namespace qv::desktop {

std::string read_question_json(std::string_view question) {
    return json::write(answer_question(stats::statistics_model(), question));
}

}  // namespace qv::desktop
