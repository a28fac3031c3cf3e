// Headers of pasted tables and what their columns hold.
#include <cctype>

#include "ask/pasted_table_lines.h"
#include "ask/words.h"
#include "model/lexicon.h"
#include "search/tokens.h"

namespace qv {

bool heads_numbered_things(std::string_view head, std::string_view next, const Lexicon& words) {
    const std::vector<std::string> next_words = split_at(lower_text(trim_white_space(next)), ' ');
    if (!next_words.empty() && words.has("counts_heading", next_words.front())) return false;
    std::vector<std::string> parts;
    for (const std::string& p : split_at(lower_text(trim_white_space(head)), ' '))
        if (!p.empty()) parts.push_back(p);
    if (parts.empty() || parts.size() > 3) return false;
    const std::string& last = parts.back();
    // "Batch No.", "Order #", "Unit ID", "Sample number" after a word of what is numbered.
    if (parts.size() >= 2 && std::isalpha(static_cast<unsigned char>(parts.front().front())) &&
        (last == "no." || last == "no" || last == "#" || last == "id" || last == "number" || last == "num" || last == "nr"))
        return true;
    return parts.size() == 1 &&
           (words.serves("setting_label", last, "named_thing") || words.serves("numbered_setting", last, "named_thing"));
}

}  // namespace qv
