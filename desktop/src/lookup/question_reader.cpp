/*
 * Both functions pass the shared statistics model to the engine, whole for answering a question
 * and only its lexicon for laying out pasted text.
 */
#include "lookup/question_reader.h"

#include "ask/ask.h"
#include "ask/pasted_tables.h"
#include "json/json.h"
#include "stats_model/registration.h"

namespace qv::desktop {

std::string read_question_json(std::string_view question) {
    return json::write(answer_question(stats::statistics_model(), question));
}

std::string pasted_on_one_line(std::string_view text) {
    return pasted_text_on_one_line(text, stats::statistics_model().pack.lexicon);
}

}  // namespace qv::desktop
