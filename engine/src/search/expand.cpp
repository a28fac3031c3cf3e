#include "search/expand.h"

#include <algorithm>

#include "runtime/methods_unicode.h"

namespace qv {

namespace {

// Near matches compare at most this many characters of each side.
constexpr std::size_t kNearChars = 40;

std::u32string first_chars(std::string_view s, std::size_t n) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size() && out.size() < n;) out.push_back(utf8::next(s, i));
    return out;
}

// The number of characters of s, but stop counting past `cap`.
std::size_t count_up_to(std::string_view s, std::size_t cap) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size() && n <= cap; ++n) utf8::next(s, i);
    return n;
}

}  // namespace

std::size_t bounded_edit_distance(const std::u32string& a, const std::u32string& b, std::size_t limit) {
    std::vector<std::size_t> prev(b.size() + 1), cur(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) prev[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        cur[0] = i;
        std::size_t row_min = cur[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t substitute = prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, substitute});
            row_min = std::min(row_min, cur[j]);
        }
        if (row_min > limit) return limit + 1;
        std::swap(prev, cur);
    }
    return prev[b.size()];
}

std::vector<WordMatch> expand_word(const std::vector<std::string>& vocabulary, std::string_view word, bool typing) {
    std::vector<WordMatch> matches;
    if (vocabulary.empty()) return matches;
    const std::size_t c = utf8::count(word);
    const float prefix_weight = typing ? kTypingPrefixWeight : kPrefixWeight;
    const bool prefixes = c >= 4 || (c == 3) || (c == 2 && typing);
    const bool near = c >= 4;
    const std::size_t limit = c <= 6 ? 1 : 2;
    std::u32string a;
    if (near) a = first_chars(word, kNearChars);

    for (const std::string& term : vocabulary) {
        if (term == word) {
            matches.push_back({term, kExactWeight});
            continue;
        }
        if (c <= 1) continue;
        if (prefixes && term.size() >= word.size() && std::string_view(term).substr(0, word.size()) == word) {
            matches.push_back({term, prefix_weight});
            continue;
        }
        if (!near) continue;
        // Reject by length before computing anything.
        const std::size_t term_len = std::min(count_up_to(term, kNearChars + 1), kNearChars);
        const std::size_t diff = term_len > a.size() ? term_len - a.size() : a.size() - term_len;
        if (diff > limit) continue;
        const std::size_t d = bounded_edit_distance(a, first_chars(term, kNearChars), limit);
        if (d <= limit) matches.push_back({term, d <= 1 ? kOneEditWeight : kTwoEditsWeight});
    }
    std::stable_sort(matches.begin(), matches.end(), [](const WordMatch& x, const WordMatch& y) {
        if (x.weight != y.weight) return x.weight > y.weight;
        return x.term < y.term;
    });
    if (matches.size() > kMaxExpansions) matches.resize(kMaxExpansions);
    return matches;
}

}  // namespace qv
