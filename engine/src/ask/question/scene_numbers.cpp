// Numbers that tell the scene an exercise is set in: how big a body or place
// is, how far away a place lies, what taking part costs. Their words are the
// model's `scene_word` class (uses: body, link, rough, bound, price_before,
// pence, length, extent) and its phrase classes `scene_distance` and `scene_price_after`.
#include "ask/question/scene_numbers.h"

#include "ask/question/reader.h"
#include "ask/readings.h"

namespace qv::reader {

namespace {

// A word or a phrase of the class starting at k.
bool says_at(const ReadState& s, std::string_view cls, std::size_t k) {
    if (k >= s.n) return false;
    return (is_word(s.tokens[k]) && s.model.pack.lexicon.has(cls, s.tokens[k].lower)) ||
           class_phrase_at(s.model.pack.lexicon, cls, s.tokens, k);
}

bool scene_word(const ReadState& s, std::size_t k, std::string_view use) {
    if (k >= s.n || !is_word(s.tokens[k])) return false;
    const Lexicon& lex = s.model.pack.lexicon;
    return lex.serves("scene_word", s.tokens[k].lower, use) ||
           lex.serves("scene_word", normalize_word(s.tokens[k].lower), use);
}

// "more than 12 miles from", "at least £2 each": a number something is
// held against is a bound the question asks about, never the scene's.
bool held_against(const ReadState& s, std::size_t i) {
    for (std::size_t k = i, seen = 0; k > 0 && seen < 2; ++seen) {
        const QuestionToken& t = s.tokens[--k];
        if (t.text == "<" || t.text == ">" || t.text == "=" || t.text == "\u2264" || t.text == "\u2265") return true;
        if (is_word(t) && scene_word(s, k, "bound")) return true;
        if (is_word(t) && scene_word(s, k, "rough")) --seen;
    }
    return false;
}

// "12 miles from the nearest town", "25 km away", "8 km downstream": a
// length followed by words that place the setting.
bool distance_to_a_place(const ReadState& s, std::size_t i) {
    if (scene_word(s, i + 1, "length")) return says_at(s, "scene_distance", i + 2);
    const std::optional<UnitText> u = read_unit_text(s.tokens, i);
    if (!u || u->tokens == 0) return false;
    for (std::size_t d = 0; d < kDimCount; ++d) {
        const DimRatio want{d == static_cast<std::size_t>(Dim::M) ? 1 : 0, 1};
        if (!(u->unit.dim[d] == want)) return false;
    }
    return says_at(s, "scene_distance", i + 1 + u->tokens);
}

}  // namespace

// "£0.40 each", "costs 50p to play", "£1 a go", "bought for £2.50": a price
// said with what it buys one of, or after a word of paying. The reader sees
// a single amount without its sign, so "cost £12 each" reads as "cost 12
// each": with no sign or coin, both a word of paying a few words before and
// what it buys after must be said.
bool said_as_a_price(const ReadState& s, std::size_t i) {
    if (i >= s.n || s.tokens[i].kind != QuestionTokenKind::Number) return false;
    const bool sign = i > 0 && is_currency_sign(s.tokens[i - 1].text);
    const bool pence = i + 1 < s.n && !s.tokens[i + 1].space_before && scene_word(s, i + 1, "pence");
    const bool buys = says_at(s, "scene_price_after", i + 1 + (pence ? 1 : 0));
    if ((sign || pence) && buys) return true;
    std::size_t before = sign ? i - 1 : i;
    for (std::size_t back = 0; before > 0 && back < 3; ++back) {
        --before;
        if (scene_word(s, before, "price_before")) return sign || pence || buys;
        if (!is_word(s.tokens[before])) return false;
    }
    return false;
}

namespace {

// "a school with 850 students", "a town of 25,000 residents", "two schools,
// each with about 900 pupils", "a farm that is 120 hectares": a whole number
// after a noun of a body or place and a word that gives it its size.
bool size_of_a_body(const ReadState& s, std::size_t i) {
    const double x = s.tokens[i].value;
    if (x < 2 || x != std::trunc(x) || i + 1 >= s.n || !is_word(s.tokens[i + 1]) || i < 2) return false;
    std::size_t k = i - 1;
    if (scene_word(s, k, "rough") && k > 0) --k;
    if (!scene_word(s, k, "link")) return false;
    // "a farm that is 120 hectares": the link said through "that is".
    const bool through = word_at(s, k, "is") || word_at(s, k, "was");
    if (through && !(k > 0 && (word_at(s, k - 1, "that") || word_at(s, k - 1, "which")))) return false;
    for (std::size_t back = 0; k > 0 && back < 3; ++back) {
        const QuestionToken& t = s.tokens[--k];
        if (scene_word(s, k, "body")) return true;
        if (!(t.text == "," || word_at(s, k, "each") || word_at(s, k, "that") || word_at(s, k, "which"))) return false;
    }
    return false;
}

// "three legs, each 4 km long", "every panel 2 m wide": the size each part
// of the scene shares, said after "each" or "every" and before a word of
// extent.
bool size_of_each_part(const ReadState& s, std::size_t i) {
    std::size_t after = i + 1;
    if (scene_word(s, after, "length")) ++after;
    else if (const std::optional<UnitText> u = read_unit_text(s.tokens, i)) after += u->tokens;
    else return false;
    if (!scene_word(s, after, "extent")) return false;
    for (std::size_t k = i, back = 0; k > 0 && back < 3; ++back) {
        --k;
        if (word_at(s, k, "each") || word_at(s, k, "every")) return true;
        if (!is_word(s.tokens[k])) return false;
    }
    return false;
}

}  // namespace

bool tells_the_scene(const ReadState& s, std::size_t i) {
    if (i >= s.n || s.tokens[i].kind != QuestionTokenKind::Number || held_against(s, i)) return false;
    return distance_to_a_place(s, i) || said_as_a_price(s, i) || size_of_a_body(s, i) || size_of_each_part(s, i);
}

}  // namespace qv::reader
