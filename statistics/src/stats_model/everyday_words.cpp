#include "stats_model/everyday_words.h"

#include <algorithm>
#include <cstddef>

namespace qv::stats {
namespace {

bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::vector<std::string> everyday_words(std::string_view text) {
    std::vector<std::string> letters;
    std::size_t numbers = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (letter(text[i])) {
            // "Q2", "H2SO4", "B12": digits a word runs on into name a thing,
            // as an exercise's item or a formula does; they are one word with
            // each run of digits as '#', and count as no number.
            std::string w;
            for (; i < text.size() && (letter(text[i]) || digit(text[i])); ++i) {
                if (letter(text[i])) w.push_back(static_cast<char>(text[i] | 0x20));
                else if (w.back() != '#') w.push_back('#');
            }
            letters.push_back(std::move(w));
        } else if (digit(text[i])) {
            while (i < text.size() && digit(text[i])) ++i;
            if (i + 1 < text.size() && text[i] == '.' && digit(text[i + 1]))
                for (++i; i < text.size() && digit(text[i]); ++i) {
                }
            ++numbers;
        } else {
            ++i;
        }
    }
    std::vector<std::string> out = letters;
    for (std::size_t i = 0; i + 1 < letters.size(); ++i) out.push_back(letters[i] + "_" + letters[i + 1]);
    for (std::size_t i = 0; i + 2 < letters.size(); ++i)
        out.push_back(letters[i] + "_" + letters[i + 1] + "_" + letters[i + 2]);
    out.push_back("#n" + std::to_string(std::min<std::size_t>(numbers, 6)));
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace qv::stats
