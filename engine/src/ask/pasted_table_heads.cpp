// Headers of pasted tables and what their columns hold.
#include <algorithm>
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
    // Blanks in a row leave empty parts; dropping them keeps the limit of three to real words and
    // lets front().front() below read a character that exists.
    for (const std::string& p : split_at(lower_text(trim_white_space(head)), ' '))
        if (!p.empty()) parts.push_back(p);
    if (parts.empty() || parts.size() > 3) return false;
    const std::string& last = parts.back();
    // "Batch No.", "Order #", "Unit ID", "Sample number" after a word of what is numbered.
    if (parts.size() >= 2 && std::isalpha(static_cast<unsigned char>(parts.front().front())) &&
        (last == "no." || last == "no" || last == "#" || last == "id" || last == "number" || last == "num" || last == "nr"))
        return true;
    // A header of two or three words that ends in none of these marks fails here; only a lone word
    // is looked up in the lexicon.
    return parts.size() == 1 &&
           (words.serves("setting_label", last, "named_thing") || words.serves("numbered_setting", last, "named_thing"));
}

bool names_a_variable_symbol(std::string_view head) {
    const std::string_view h = trim_white_space(head);
    // The limit counts bytes, underscore included: "x_3" and "x12" fit, "x_12" does not.
    if (h.empty() || h.size() > 3 || !std::isalpha(static_cast<unsigned char>(h.front()))) return false;
    std::string_view rest = h.substr(1);
    if (rest.starts_with("_")) rest.remove_prefix(1);
    // A bare letter leaves rest empty, and all_of holds for an empty range, so "y" passes.
    return std::all_of(rest.begin(), rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

bool heads_a_measure_in_units(std::string_view head, const Lexicon& words) {
    const std::string h = lower_text(trim_white_space(head));
    const std::size_t open = h.find(" (");
    if (open == std::string::npos || open == 0 || !h.ends_with(")")) return false;
    // "speed (km/h)" has 12 bytes and open at 5, so 4 bytes from 7 give "km/h". The closing
    // bracket checked above keeps the length from going below zero.
    const std::string_view unit = std::string_view(h).substr(open + 2, h.size() - open - 3);
    const std::vector<std::string> first = split_at(h.substr(0, open), ' ');
    // "Frequency (f)", "Votes (n)", "Pupils (count)": counts, with their symbol or said again.
    if (unit.empty() || unit == "n" || first.empty() || words.has("counts_heading", first.front()) || words.has("counts_heading", unit))
        return false;
    // A digit anywhere in the brackets refuses the header, so "Score (2019)" is no measure, nor is
    // "Area (m2)".
    return std::none_of(unit.begin(), unit.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace qv
