/*
 * Turns one query word into weighted vocabulary terms. expand_word walks the whole vocabulary once
 * and tries equality, then prefix, then edit distance on each term; the first test that fits
 * decides the weight, so the order of the tests matters. How loose the matching may be grows with
 * the word's length. The distance itself is computed by distance_rows on decoded characters, using
 * buffers the caller supplies, and bounded_edit_distance wraps the same routine for strings of any
 * length.
 */
#include "search/expand.h"

#include <algorithm>

#include "runtime/methods_unicode.h"

namespace qv {

namespace {

// Near matches compare at most this many characters of each side.
constexpr std::size_t kNearChars = 40;

// The first (at most 40) characters of s into buf; their number.
std::size_t first_chars(std::string_view s, char32_t* buf) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size() && n < kNearChars;) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            buf[n++] = b;
            ++i;
        } else {
            // The loop header has no increment, so this call must move i past the character it
            // decodes.
            buf[n++] = utf8::next(s, i);
        }
    }
    return n;
}

// Levenshtein distance, row by row, giving up (limit + 1) after a row whose
// smallest cell exceeds the limit. `prev` and `cur` hold nb + 1 cells each.
std::size_t distance_rows(const char32_t* a, std::size_t na, const char32_t* b, std::size_t nb, std::size_t limit,
                          std::size_t* prev, std::size_t* cur) {
    // Row zero: reaching the first j characters of b from nothing takes j insertions.
    for (std::size_t j = 0; j <= nb; ++j) prev[j] = j;
    for (std::size_t i = 1; i <= na; ++i) {
        cur[0] = i;
        std::size_t row_min = cur[0];
        for (std::size_t j = 1; j <= nb; ++j) {
            const std::size_t substitute = prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, substitute});
            row_min = std::min(row_min, cur[j]);
        }
        // A later row's minimum is never below an earlier one's, so the distance can no longer
        // come back within the limit. For "cat" and "dog" with limit 1 the row minima are 1 and
        // then 2, and the answer is 2 after two rows.
        if (row_min > limit) return limit + 1;
        // Only the local pointers change places, so the row just finished is in prev, also for the
        // return below.
        std::swap(prev, cur);
    }
    return prev[nb];
}

}  // namespace

std::size_t bounded_edit_distance(const std::u32string& a, const std::u32string& b, std::size_t limit) {
    std::vector<std::size_t> prev(b.size() + 1), cur(b.size() + 1);
    return distance_rows(a.data(), a.size(), b.data(), b.size(), limit, prev.data(), cur.data());
}

std::vector<WordMatch> expand_word(const std::vector<std::string>& vocabulary, std::string_view word, bool typing) {
    std::vector<WordMatch> matches;
    if (vocabulary.empty()) return matches;
    const std::size_t c = utf8::count(word);
    const float prefix_weight = typing ? kTypingPrefixWeight : kPrefixWeight;
    // One character matches exactly or not at all; two allow prefixes only while typing; three
    // always do; four to six add one edit, and seven or more add two.
    const bool prefixes = c >= 4 || (c == 3) || (c == 2 && typing);
    const bool near = c >= 4;
    const std::size_t limit = c <= 6 ? 1 : 2;
    char32_t a[kNearChars], b[kNearChars];
    std::size_t prev[kNearChars + 1], cur[kNearChars + 1];
    const std::size_t na = near ? first_chars(word, a) : 0;

    for (const std::string& term : vocabulary) {
        if (term == word) {
            matches.push_back({term, kExactWeight});
            continue;
        }
        if (c <= 1) continue;
        // Tested before edit distance, so "forms" for the word "form" gets the prefix weight
        // although it is also one edit away.
        if (prefixes && term.size() >= word.size() && std::string_view(term).substr(0, word.size()) == word) {
            matches.push_back({term, prefix_weight});
            continue;
        }
        if (!near) continue;
        // Reject by length before computing anything.
        const std::size_t nb = first_chars(term, b);
        // The sizes are unsigned, so the smaller is taken from the larger to keep the difference
        // from wrapping. One edit changes the length by at most one, so a difference above the
        // limit rules the term out.
        const std::size_t diff = nb > na ? nb - na : na - nb;
        if (diff > limit) continue;
        const std::size_t d = distance_rows(a, na, b, nb, limit, prev, cur);
        // The distance can be 0 here when the two differ only after the 40th character; that
        // counts as one edit.
        if (d <= limit) matches.push_back({term, d <= 1 ? kOneEditWeight : kTwoEditsWeight});
    }
    std::stable_sort(matches.begin(), matches.end(), [](const WordMatch& x, const WordMatch& y) {
        if (x.weight != y.weight) return x.weight > y.weight;
        return x.term < y.term;
    });
    // Cutting after the sort makes the terms dropped the least sure ones.
    if (matches.size() > kMaxExpansions) matches.resize(kMaxExpansions);
    return matches;
}

}  // namespace qv
