#include "search/question_reader.h"

namespace qv::desktop {

std::string read_question_json(std::string_view question) {
    // The engine's question reader is not part of the engine yet: nothing is read.
    (void)question;
    return "{\"capability\":null,\"outcome\":\"UNRECOGNIZED_FORMAT\",\"message\":\"\",\"alternatives\":[]}";
}

}  // namespace qv::desktop
