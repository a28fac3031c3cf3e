// Words of speech that say nothing: hesitations ("um", "uh"), the openers
// of a spoken question ("ok so", "right so") and "like" before a number.
// A question dictated aloud carries them between its words and inside its
// lists; read as words they would part a list or name no capability.
#include "ask/answer/spoken_fillers.h"

#include "ask/answer/asking.h"
#include "ask/learners_english.h"
#include "ask/tested_levels.h"
#include "ask/written_numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace qv {

namespace {

// A hesitation is said, never written as a word of the question; written in
// capitals ("ER visits", "UH") it is a name and stays.
bool is_hesitation(const QuestionToken& t) {
    static constexpr std::string_view kHesitations[] = {"um", "umm", "uh", "uhh", "uhm", "er", "erm", "hmm", "hm"};
    return t.kind == QuestionTokenKind::Word && t.text == t.lower &&
           std::find(std::begin(kHesitations), std::end(kHesitations), t.lower) != std::end(kHesitations);
}

bool is_word_token(const std::vector<QuestionToken>& tokens, std::size_t k, std::string_view w) {
    return k < tokens.size() && tokens[k].kind == QuestionTokenKind::Word && tokens[k].lower == w;
}

// A number, a number word or the "point" of a decimal said aloud.
bool says_a_number(const std::vector<QuestionToken>& tokens, std::size_t k) {
    if (k >= tokens.size()) return false;
    const QuestionToken& t = tokens[k];
    if (t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List) return true;
    return t.kind == QuestionTokenKind::Word &&
           (number_word_value(t.lower).has_value() || t.lower == "point" || t.lower == "half" || t.lower == "a");
}

bool ends_a_sentence(const QuestionToken& t) { return t.text == "." || t.text == "?" || t.text == "!" || t.text == ";"; }

// "ok so", "right so the median ...", "okay, ...", "so um": words that open
// what is said and not what is asked, at the start of the question. "right"
// and "well" only before another opener or a comma ("right tailed",
// "well water" keep theirs).
void mark_openers(const std::vector<QuestionToken>& tokens, std::vector<bool>& drop) {
    auto opener = [&](std::size_t k) {
        return is_word_token(tokens, k, "ok") || is_word_token(tokens, k, "okay") || is_word_token(tokens, k, "alright") ||
               is_word_token(tokens, k, "so");
    };
    auto weak_opener = [&](std::size_t k) {
        return is_word_token(tokens, k, "right") || is_word_token(tokens, k, "well") || is_word_token(tokens, k, "now");
    };
    // Only where the question opens: later, "So I don't want ..." joins
    // its sentence to the one before, which other readers read.
    const std::vector<bool> before = drop;
    std::size_t k = 0;
    // The pauses among them ("ok, so, ...") go with them.
    while (k < tokens.size()) {
        const bool pause = tokens[k].text == "," && k > 0;
        const bool strong = opener(k);
        const bool weak = weak_opener(k) && (opener(k + 1) || (k + 1 < tokens.size() && tokens[k + 1].text == ","));
        if (!drop[k] && !pause && !strong && !weak) break;
        drop[k] = true;
        ++k;
    }
    // Nothing left of the sentence: the words were the question after all.
    if (k >= tokens.size() || ends_a_sentence(tokens[k])) drop = before;
}

// ---- Numbers said in the ways speech has and writing has not ----

std::optional<int> word_value(const std::vector<QuestionToken>& tokens, std::size_t k) {
    if (k >= tokens.size() || tokens[k].kind != QuestionTokenKind::Word || tokens[k].lower.find('-') != std::string::npos)
        return std::nullopt;
    const std::optional<double> v = number_word_value(tokens[k].lower);
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
}

// "nought point four", "one oh five": a zero said as speech says it, not as "zero".
bool says_nought(const std::vector<QuestionToken>& tokens, std::size_t k) {
    return (is_word_token(tokens, k, "oh") && tokens[k].text == "oh") || is_word_token(tokens, k, "nought") ||
           is_word_token(tokens, k, "naught");
}

// A digit said alone: "zero" to "nine", "oh" ("one oh five") or "nought".
std::optional<int> digit_at(const std::vector<QuestionToken>& tokens, std::size_t k) {
    if (says_nought(tokens, k)) return 0;
    const std::optional<int> v = word_value(tokens, k);
    if (v && *v <= 9) return v;
    return std::nullopt;
}

bool is_tens(std::optional<int> v) { return v && *v >= 20 && *v % 10 == 0; }
bool is_unit(std::optional<int> v) { return v && *v >= 1 && *v <= 9; }

// "twenty five", "eleven", "forty": 1 to 99 from token k, and its count of words.
std::optional<std::pair<int, std::size_t>> below_hundred_at(const std::vector<QuestionToken>& tokens, std::size_t k) {
    const std::optional<int> v = word_value(tokens, k);
    if (!v || *v < 1) return std::nullopt;
    if (is_tens(v) && is_unit(word_value(tokens, k + 1))) return std::make_pair(*v + *word_value(tokens, k + 1), std::size_t{2});
    return std::make_pair(*v, std::size_t{1});
}

// "two tailed", "one sided", "two way": a count of tails or ways, no digit of a number.
bool counts_tails(const std::vector<QuestionToken>& tokens, std::size_t k) {
    for (std::string_view w : {"tailed", "tail", "tails", "sided", "side", "way"})
        if (is_word_token(tokens, k, w)) return true;
    return false;
}

// The decimals said one by one after a "point" at token k ("point oh five"):
// their value and the tokens they take, the "point" with them. A digit
// right before another "point" begins the next number ("one point zero
// five one point one"), and a count of tails is none of them.
std::pair<double, std::size_t> decimals_at(const std::vector<QuestionToken>& tokens, std::size_t k) {
    if (!is_word_token(tokens, k, "point")) return {0.0, 0};
    std::string digits;
    std::size_t j = k + 1;
    while (digits.size() < 6 && digit_at(tokens, j) && !counts_tails(tokens, j + 1))
        digits += static_cast<char>('0' + *digit_at(tokens, j++));
    if (digits.size() >= 2 && is_word_token(tokens, j, "point") && !is_word_token(tokens, j - 1, "oh")) {
        digits.pop_back();
        --j;
    }
    if (digits.empty()) return {0.0, 0};
    return {std::stod("0." + digits), j - k};
}

// 1 to 999 from token k: "seven", "forty two", "three hundred and six".
std::optional<std::pair<int, std::size_t>> below_thousand_at(const std::vector<QuestionToken>& tokens, std::size_t k) {
    const std::optional<int> lead = word_value(tokens, k);
    if (is_unit(lead) && is_word_token(tokens, k + 1, "hundred")) {
        int v = 100 * *lead;
        std::size_t j = k + 2;
        const std::size_t at = is_word_token(tokens, j, "and") && below_hundred_at(tokens, j + 1) ? j + 1 : j;
        if (auto rest = below_hundred_at(tokens, at)) {
            // "two hundred fifty nine hundred": the digit before "hundred" begins the next number.
            if (rest->second == 2 && is_word_token(tokens, at + 2, "hundred")) rest = std::make_pair(rest->first / 10 * 10, std::size_t{1});
            v += rest->first;
            j = at + rest->second;
        }
        return std::make_pair(v, j - k);
    }
    return below_hundred_at(tokens, k);
}

QuestionToken number_token(const QuestionToken& first, double x) {
    QuestionToken t = first;
    t.kind = QuestionTokenKind::Number;
    t.value = x;
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
    t.text = t.lower = ec == std::errc() ? std::string(buf, end) : std::to_string(x);
    return t;
}

// The number said from token k in a form of speech alone, and its count of
// words; nothing for a number written as writing would say it.
// "one oh five point two": a hundred said by its digits, the tens an "oh".
// "fifteen hundred", "twenty five hundred and ten": hundreds counted past nine.
// "three hundred and twenty four hundred and ten": after a hundred and its
// tens, a digit before "hundred" begins the next number, never the unit of this one.
// "one oh two": a hundred said by its digits, the tens an "oh".
bool hundred_by_digits_at(const std::vector<QuestionToken>& tokens, std::size_t k) {
    return is_unit(word_value(tokens, k)) && is_word_token(tokens, k + 1, "oh") && tokens[k + 1].text == "oh" &&
           digit_at(tokens, k + 2);
}

// by_digits: the question says a hundred by its digits somewhere ("one oh
// two"), so that "one fifteen", "one twenty seven" beside it are 115 and 127.
std::optional<std::pair<double, std::size_t>> spoken_number_at(const std::vector<QuestionToken>& tokens, std::size_t k,
                                                               bool by_digits, bool zero_dropped) {
    // Three digits one by one, the tens an "oh"; decimals may follow.
    if (hundred_by_digits_at(tokens, k)) {
        const double x = 100.0 * *digit_at(tokens, k) + *digit_at(tokens, k + 2);
        const auto [decimals, taken] = decimals_at(tokens, k + 3);
        return std::make_pair(x + decimals, 3 + taken);
    }
    if (by_digits && is_unit(word_value(tokens, k)) && !(k > 0 && word_value(tokens, k - 1) && *word_value(tokens, k - 1) >= 20 &&
                                                          *word_value(tokens, k - 1) % 10 == 0)) {
        const auto rest = below_hundred_at(tokens, k + 1);
        if (rest && rest->first >= 10 && !is_word_token(tokens, k + 1 + rest->second, "hundred"))
            return std::make_pair(100.0 * *word_value(tokens, k) + rest->first, 1 + rest->second);
    }
    // "oh point oh five", "nought point four": the zero before the point said as speech says it.
    if (says_nought(tokens, k) && !(k > 0 && word_value(tokens, k - 1))) {
        const auto [decimals, taken] = decimals_at(tokens, k + 1);
        if (taken > 0) return std::make_pair(decimals, 1 + taken);
        return std::nullopt;
    }
    // "one thousand two hundred fifty": thousands and what follows them.
    if (const auto high = below_thousand_at(tokens, k);
        high && is_word_token(tokens, k + high->second, "thousand") && !(k > 0 && word_value(tokens, k - 1))) {
        double x = 1000.0 * high->first;
        std::size_t j = k + high->second + 1;
        const std::size_t at = is_word_token(tokens, j, "and") && below_thousand_at(tokens, j + 1) ? j + 1 : j;
        // "two hundred and ten thousand one hundred and eighty five thousand":
        // a number before "thousand" is the next amount of a list of them.
        const auto rest = below_thousand_at(tokens, at);
        if (rest && is_word_token(tokens, at + rest->second, "thousand")) {
            // "eight thousand two hundred nine thousand five hundred": after a
            // few thousands the hundreds are this number's, the words after
            // them the next one's; after hundreds of thousands ("two hundred
            // and ten thousand one hundred and eighty five thousand") the
            // words before "thousand" are the next number whole.
            if (high->first < 100 && rest->second > 2 && is_word_token(tokens, at + 1, "hundred"))
                return std::make_pair(x + 100.0 * *word_value(tokens, at), at + 2 - k);
            return std::make_pair(x, j - k);
        }
        if (rest) return std::make_pair(x + rest->first, at + rest->second - k);
        // "six thousand" alone is left to the readers of amounts and scales,
        // unless it goes on a list of thousands said before it.
        auto thousands = [&](std::size_t at_k) {
            return tokens[at_k].kind == QuestionTokenKind::Number && tokens[at_k].value >= 1000.0 &&
                   std::fmod(tokens[at_k].value, 1000.0) == 0.0;
        };
        const bool goes_on = k > 0 && (thousands(k - 1) || ((is_word_token(tokens, k - 1, "and") || tokens[k - 1].text == ",") &&
                                                            k > 1 && thousands(k - 2)));
        if (goes_on) return std::make_pair(x, j - k);
    }
    // "nine point five", "twenty three point four", "point one": a number
    // with decimals is a value, never a count; written as its number, the
    // readers of labelled values read it as they read "9.5".
    std::optional<std::pair<int, std::size_t>> whole = below_thousand_at(tokens, k);
    if (!whole && word_value(tokens, k) == 0) whole = std::make_pair(0, std::size_t{1});  // "zero point two"
    const bool after_digits = k > 0 && (word_value(tokens, k - 1) || is_word_token(tokens, k - 1, "point") ||
                                        is_word_token(tokens, k - 1, "oh") || says_nought(tokens, k - 1));
    if (whole && is_word_token(tokens, k + whole->second, "point") && !after_digits) {
        const auto [decimals, taken] = decimals_at(tokens, k + whole->second);
        if (taken > 0) return std::make_pair(whole->first + decimals, whole->second + taken);
    }
    if (is_word_token(tokens, k, "point") && !(k > 0 && (word_value(tokens, k - 1) || tokens[k - 1].kind == QuestionTokenKind::Number))) {
        // "the point two ...", "which point": "point" as a word.
        static constexpr std::string_view kDeterminers[] = {"the", "this", "that", "a", "some", "each", "every",
                                                            "which", "what", "no", "any", "one"};
        const bool determined = k > 0 && std::any_of(std::begin(kDeterminers), std::end(kDeterminers),
                                                     [&](std::string_view w) { return is_word_token(tokens, k - 1, w); });
        // "point nine five point nine": where the zero is dropped throughout,
        // which digit starts the next number is left to the readers of values.
        std::size_t j = k + 1;
        while (digit_at(tokens, j)) ++j;
        const auto [decimals, taken] = decimals_at(tokens, k);
        if (!determined && !zero_dropped && taken > 0) return std::make_pair(decimals, taken);
    }
    const bool after_a_number = k > 0 && (word_value(tokens, k - 1) || is_word_token(tokens, k - 1, "hundred") ||
                                          is_word_token(tokens, k - 1, "thousand") ||
                                          (is_word_token(tokens, k - 1, "and") && k > 1 && is_word_token(tokens, k - 2, "hundred")));
    const auto lead = below_hundred_at(tokens, k);
    if (!lead) return std::nullopt;
    std::size_t j = k + lead->second;
    // Hundreds past nine: "fifteen hundred", "twenty five hundred".
    if (lead->first >= 11 && lead->first % 10 != 0 && !after_a_number && is_word_token(tokens, j, "hundred")) {
        double x = 100.0 * lead->first;
        ++j;
        const std::size_t at = is_word_token(tokens, j, "and") && below_hundred_at(tokens, j + 1) ? j + 1 : j;
        if (const auto rest = below_hundred_at(tokens, at); rest && !is_word_token(tokens, at + rest->second, "hundred")) {
            x += rest->first;
            j = at + rest->second;
        }
        return std::make_pair(x, j - k);
    }
    // A hundred and its tens, with the next number's hundreds after them.
    if (is_unit(lead->first < 10 ? std::optional<int>(lead->first) : std::nullopt) && lead->second == 1 &&
        is_word_token(tokens, j, "hundred")) {
        std::size_t t = j + 1;
        if (is_word_token(tokens, t, "and")) ++t;
        if (is_tens(word_value(tokens, t)) && is_unit(word_value(tokens, t + 1)) && is_word_token(tokens, t + 2, "hundred"))
            return std::make_pair(100.0 * lead->first + *word_value(tokens, t), t + 1 - k);
    }
    return std::nullopt;
}

// "seventy fifth", "ninetieth": an ordinal said in words, 1 to 99; nothing for another word.
std::optional<std::pair<int, std::size_t>> ordinal_at(const std::vector<QuestionToken>& tokens, std::size_t k) {
    static constexpr std::string_view kUnits[] = {"first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth"};
    static constexpr std::string_view kOwn[] = {"tenth",       "eleventh",   "twelfth",     "thirteenth",
                                                "fourteenth",  "fifteenth",  "sixteenth",   "seventeenth",
                                                "eighteenth",  "nineteenth", "twentieth",   "thirtieth",
                                                "fortieth",    "fiftieth",   "sixtieth",    "seventieth",
                                                "eightieth",   "ninetieth"};
    static constexpr int kOwnValues[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 30, 40, 50, 60, 70, 80, 90};
    auto in = [&](std::size_t at, std::span<const std::string_view> list) -> std::optional<int> {
        if (at >= tokens.size() || tokens[at].kind != QuestionTokenKind::Word) return std::nullopt;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (tokens[at].lower == list[i]) return static_cast<int>(i);
        return std::nullopt;
    };
    if (const auto own = in(k, kOwn)) return std::make_pair(kOwnValues[*own], std::size_t{1});
    if (is_tens(word_value(tokens, k)))
        if (const auto unit = in(k + 1, kUnits)) return std::make_pair(*word_value(tokens, k) + *unit + 1, std::size_t{2});
    if (const auto unit = in(k, kUnits)) return std::make_pair(*unit + 1, std::size_t{1});
    return std::nullopt;
}

// "the seventy fifth percentile", "ninetieth percentile": an ordinal said in
// words before a word of percentiles is written as its number with "th"
// ("75th"), as the readers of percentiles read it.
void write_spoken_percentiles(std::vector<QuestionToken>& tokens) {
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const auto ord = ordinal_at(tokens, k);
        if (!ord) continue;
        const std::size_t after = k + ord->second;
        if (!is_word_token(tokens, after, "percentile") && !is_word_token(tokens, after, "percentiles") &&
            !is_word_token(tokens, after, "centile"))
            continue;
        QuestionToken th = tokens[k];
        th.text = th.lower = "th";
        th.kind = QuestionTokenKind::Word;
        th.value = std::numeric_limits<double>::quiet_NaN();
        th.space_before = false;
        tokens[k] = number_token(tokens[k], ord->first);
        if (ord->second == 2) tokens[k + 1] = th;
        else tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(k + 1), th);
        ++k;
    }
}

// "twelve comma fifteen comma eighteen": the mark said as a word between
// numbers said aloud parts them as the written comma does.
void write_spoken_commas(std::vector<QuestionToken>& tokens) {
    for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
        if (!is_word_token(tokens, k, "comma") || tokens[k].text != "comma") continue;
        if (!says_a_number(tokens, k - 1) || !says_a_number(tokens, k + 1) || is_word_token(tokens, k - 1, "a") ||
            is_word_token(tokens, k - 1, "point"))
            continue;
        tokens[k].kind = QuestionTokenKind::Symbol;
        tokens[k].text = tokens[k].lower = ",";
        tokens[k].value = std::numeric_limits<double>::quiet_NaN();
        tokens[k].space_before = false;
    }
}

// "two to the three factorial", "two to the power of four": a power said
// aloud is written as its notation ("2^3"), as designs are named in writing.
// Without "power" only before a word of designs: "from two to the three
// largest" says no power.
void write_spoken_powers(std::vector<QuestionToken>& tokens) {
    auto small = [&](std::size_t k) -> std::optional<int> {
        if (k >= tokens.size()) return std::nullopt;
        const QuestionToken& t = tokens[k];
        if (t.kind == QuestionTokenKind::Number && t.value >= 2.0 && t.value <= 9.0 && t.value == std::floor(t.value))
            return static_cast<int>(t.value);
        if (const std::optional<int> v = word_value(tokens, k); v && *v >= 2 && *v <= 9) return v;
        static constexpr std::string_view kOrdinals[] = {"second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth"};
        for (std::size_t i = 0; i < std::size(kOrdinals); ++i)
            if (is_word_token(tokens, k, kOrdinals[i])) return static_cast<int>(i) + 2;
        return std::nullopt;
    };
    for (std::size_t k = 0; k + 3 < tokens.size(); ++k) {
        const std::optional<int> base = small(k);
        if (!base || (tokens[k].kind != QuestionTokenKind::Number && !word_value(tokens, k)) || !is_word_token(tokens, k + 1, "to") ||
            !is_word_token(tokens, k + 2, "the"))
            continue;
        std::size_t j = k + 3;
        const bool power = is_word_token(tokens, j, "power");
        if (power) j += is_word_token(tokens, j + 1, "of") ? 2 : 1;
        const std::optional<int> exponent = small(j);
        if (!exponent) continue;
        bool design = false;
        for (std::string_view w : {"factorial", "design", "experiment", "full", "fractional"})
            design = design || is_word_token(tokens, j + 1, w);
        if (!power && !design) continue;
        QuestionToken caret = tokens[k + 1];
        caret.kind = QuestionTokenKind::Symbol;
        caret.text = caret.lower = "^";
        caret.value = std::numeric_limits<double>::quiet_NaN();
        caret.space_before = false;
        QuestionToken top = number_token(tokens[j], *exponent);
        top.space_before = false;
        tokens[k] = number_token(tokens[k], *base);
        tokens[k + 1] = caret;
        tokens[k + 2] = top;
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k + 3), tokens.begin() + static_cast<std::ptrdiff_t>(j + 1));
        k += 2;
    }
}

// ---- Lists said aloud: corrections and the words that carry a list on ----

// A value said aloud: a number, or a number word not yet read as one.
bool says_a_value(const std::vector<QuestionToken>& tokens, std::size_t k) {
    if (k >= tokens.size()) return false;
    if (tokens[k].kind == QuestionTokenKind::Number) return true;
    return word_value(tokens, k).has_value() || says_nought(tokens, k);
}

// Where the value said right before token `end` begins: "twenty one" is one
// value, "seven" another; nothing when no value ends there.
std::optional<std::size_t> value_ending_at(const std::vector<QuestionToken>& tokens, std::size_t end) {
    if (end == 0 || !says_a_value(tokens, end - 1)) return std::nullopt;
    const std::size_t last = end - 1;
    if (tokens[last].kind == QuestionTokenKind::Word && is_unit(word_value(tokens, last)) && last > 0 &&
        is_tens(word_value(tokens, last - 1)))
        return last - 1;
    return last;
}

bool is_word_among(const std::vector<QuestionToken>& tokens, std::size_t k, std::initializer_list<std::string_view> ws) {
    return std::any_of(ws.begin(), ws.end(), [&](std::string_view w) { return is_word_token(tokens, k, w); });
}

// The words of a correction said between a value and the one that replaces
// it ("sorry I mean", "no scratch that it was", "or rather"): how many
// tokens from k, or 0. One word of taking back must be among them.
std::size_t correction_at(const std::vector<QuestionToken>& tokens, std::size_t k) {
    std::size_t j = k;
    bool takes_back = false;
    while (j < tokens.size() && j < k + 8) {
        if (is_word_among(tokens, j, {"sorry", "scratch", "wait", "rather", "correction", "oops", "actually"})) {
            takes_back = true;
        } else if (is_word_token(tokens, j, "i") && is_word_among(tokens, j + 1, {"mean", "meant"})) {
            takes_back = true;
            ++j;
        } else if (is_word_token(tokens, j, "make") && is_word_token(tokens, j + 1, "that")) {
            takes_back = true;
            ++j;
        } else if (!is_word_among(tokens, j, {"no", "that", "it", "it's", "its", "that's", "was", "is", "should", "be",
                                              "my", "mistake", "bad", "or"}) &&
                   tokens[j].text != "," && tokens[j].text != "-" && tokens[j].text != "\u2014" &&
                   tokens[j].text != "\u2026" && tokens[j].text != "...") {
            break;
        }
        ++j;
    }
    return takes_back && j > k ? j - k : 0;
}

// "four then three sorry I mean seven then two", "eleven no scratch that
// it was twelve": the value taken back and the words taking it back are
// not said; the value after them stands in its place. Only between two
// values: "the mean, sorry, the median of ..." is read by the mends of the
// whole question.
void drop_retracted_numbers(std::vector<QuestionToken>& tokens) {
    std::vector<bool> drop(tokens.size(), false);
    bool any = false;
    for (std::size_t k = 1; k < tokens.size(); ++k) {
        const std::size_t len = correction_at(tokens, k);
        if (len == 0) continue;
        const std::optional<std::size_t> start = value_ending_at(tokens, k);
        if (!start || !says_a_value(tokens, k + len)) continue;
        for (std::size_t j = *start; j < k + len; ++j) drop[j] = true;
        any = true;
        k += len - 1;
    }
    if (any) drop_marked(tokens, drop);
}

QuestionToken word_token(const QuestionToken& like, std::string_view w) {
    QuestionToken t = like;
    t.kind = QuestionTokenKind::Word;
    t.text = t.lower = std::string(w);
    t.value = std::numeric_limits<double>::quiet_NaN();
    t.space_before = true;
    return t;
}

// "and after that thirty", "next twelve", "and the last one is nine": words
// that carry a list said aloud on to its next value are read as "then" (the
// last value's as "and then"), as the readers of lists read a list said aloud.
// Only between two values: "the next value", "after that year" say no list.
void read_spoken_list_joiners(std::vector<QuestionToken>& tokens) {
    std::vector<QuestionToken> out;
    out.reserve(tokens.size());
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const bool comma_before = k > 1 && tokens[k - 1].text == "," && says_a_value(tokens, k - 2);
        if (k == 0 || !(says_a_value(tokens, k - 1) || comma_before) || tokens[k].kind != QuestionTokenKind::Word) {
            out.push_back(tokens[k]);
            continue;
        }
        std::size_t j = k;
        const bool and_before = is_word_token(tokens, j, "and");
        if (and_before) ++j;
        bool last = false, joiner = false;
        if (is_word_token(tokens, j, "after") && is_word_token(tokens, j + 1, "that")) {
            j += 2, joiner = true;
        } else if (is_word_token(tokens, j, "followed") && is_word_token(tokens, j + 1, "by")) {
            j += 2, joiner = true;
        } else {
            const std::size_t at = j;
            if (is_word_token(tokens, j, "then")) ++j;
            const bool the = is_word_token(tokens, j, "the");
            if (the) ++j;
            // "the last one", never "final 90", which names a value.
            last = the && is_word_among(tokens, j, {"last", "final"});
            joiner = last || (is_word_token(tokens, j, "next") && (j > at || and_before));
            if (joiner) ++j;
            // "the last one nine": "one" names the value to come, unless it is that value.
            if (joiner && is_word_among(tokens, j, {"one", "value", "number", "reading"}) &&
                (says_a_value(tokens, j + 1) || is_word_among(tokens, j + 1, {"is", "was"})))
                ++j;
            if (joiner && is_word_among(tokens, j, {"is", "was"})) ++j;
        }
        // "175, the last one not yet laying": "one" that is no value to come
        // must close what is said.
        const bool lone_one = is_word_token(tokens, j, "one") &&
                              !(j + 1 >= tokens.size() || tokens[j + 1].kind == QuestionTokenKind::Symbol ||
                                is_word_among(tokens, j + 1, {"what", "whats", "what's", "and", "find", "give", "is"}));
        if (!joiner || !says_a_value(tokens, j) || lone_one) {
            out.push_back(tokens[k]);
            continue;
        }
        if (last && !comma_before) out.push_back(word_token(tokens[k], "and"));
        out.push_back(word_token(tokens[k], last && comma_before ? "and" : "then"));
        k = j - 1;
    }
    if (out.size() < kMaxQuestionTokens) tokens = std::move(out);
}

// "the first one six eight seven", "and the second one twelve": "one" after
// an ordinal stands for the group whose values follow; it is no value of it.
// "the first one hundred" and "the first one is six" keep their "one".
void drop_ordinal_pronouns(std::vector<QuestionToken>& tokens) {
    std::vector<bool> drop(tokens.size(), false);
    bool any = false;
    for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
        if (!is_word_token(tokens, k, "one") ||
            !is_word_among(tokens, k - 1, {"first", "second", "third", "fourth", "fifth", "last", "other", "final"}))
            continue;
        if (!says_a_value(tokens, k + 1) || is_word_among(tokens, k + 1, {"hundred", "thousand", "million"})) continue;
        drop[k] = any = true;
    }
    if (any) drop_marked(tokens, drop);
}

// "the mean is two fifty", "over two sixty five": a hundred said as its
// digit and then its tens, as prices and weights are said aloud. Only after
// a word that states or bounds a value and before no other value or noun:
// "two fifty pence coins", "at two thirty" and lists of small values stay.
void read_hundreds_said_as_pairs(std::vector<QuestionToken>& tokens) {
    // Once one value is said so, the question's other digit-and-tens pairs
    // outside a run of values are too ("mean one seventy cm ... above one
    // seventy two"), as "one fifteen" is beside "one oh two".
    bool said_so = false;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
            const bool stated = is_word_among(tokens, k - 1, {"is", "was", "of", "be", "over", "above", "under", "below",
                                                              "than", "exceeds", "exceed", "about", "around", "equals"});
            const bool loose = pass == 1 && said_so && tokens[k - 1].kind == QuestionTokenKind::Word &&
                               !says_a_value(tokens, k - 1) && !is_word_among(tokens, k - 1, {"point", "minus", "and", "then", "at"});
            if (!(stated || loose) || !is_unit(word_value(tokens, k))) continue;
            // "three ten", "two fifteen", "two sixty five".
            const std::optional<int> tens = word_value(tokens, k + 1);
            if (!is_tens(tens) && !(tens && *tens >= 10 && *tens <= 19)) continue;
            std::size_t end = k + 2;
            int x = 100 * *word_value(tokens, k) + *tens;
            if (is_tens(tens) && is_unit(word_value(tokens, end))) x += *word_value(tokens, end++);
            const bool closes = end >= tokens.size() || tokens[end].kind == QuestionTokenKind::Symbol || loose ||
                                is_word_among(tokens, end, {"the", "and", "with", "what", "whats", "what's", "so", "but",
                                                            "how", "find", "give", "if", "please", "then", "can"});
            if (!closes || says_a_value(tokens, end) || (is_word_token(tokens, end, "and") && says_a_value(tokens, end + 1)))
                continue;
            tokens[k] = number_token(tokens[k], x);
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k + 1), tokens.begin() + static_cast<std::ptrdiff_t>(end));
            said_so = true;
        }
    }
}

// "twelve then minus three then four", "minus three then two point five": a
// sign said inside a list told with "then" is the sign of the value after it,
// never a subtraction; "ten minus three" outside such a list stays as said.
void sign_values_of_then_lists(std::vector<QuestionToken>& tokens) {
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
        if (!is_word_among(tokens, k, {"minus", "negative"})) continue;
        std::size_t len = 1;
        double x = 0.0;
        if (tokens[k + 1].kind == QuestionTokenKind::Number) {
            if (tokens[k + 1].value < 0.0) continue;
            x = tokens[k + 1].value;
        } else if (const auto said = below_thousand_at(tokens, k + 1)) {
            x = said->first;
            len = said->second;
        } else {
            continue;
        }
        const bool after_then = k > 0 && is_word_token(tokens, k - 1, "then");
        const bool before_then = is_word_token(tokens, k + 1 + len, "then") && !(k > 0 && says_a_value(tokens, k - 1));
        if (!after_then && !before_then) continue;
        QuestionToken t = number_token(tokens[k + 1], -x);
        t.space_before = tokens[k].space_before;
        tokens[k] = t;
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k + 1), tokens.begin() + static_cast<std::ptrdiff_t>(k + 1 + len));
    }
}

// "minus two and then one what is ...": "one" told after "then" in a list
// is its last value; "then one of them" keeps the pronoun.
void read_one_after_then(std::vector<QuestionToken>& tokens) {
    for (std::size_t k = 2; k < tokens.size(); ++k) {
        if (!is_word_token(tokens, k, "one") || !is_word_token(tokens, k - 1, "then")) continue;
        const std::size_t before = is_word_token(tokens, k - 2, "and") && k >= 3 ? k - 3 : k - 2;
        if (!says_a_value(tokens, before)) continue;
        const bool closes = k + 1 >= tokens.size() || tokens[k + 1].kind == QuestionTokenKind::Symbol ||
                            says_a_value(tokens, k + 1) ||
                            is_word_among(tokens, k + 1, {"then", "and", "what", "whats", "what's", "find", "give", "please",
                                                          "how", "can", "is"});
        if (closes) tokens[k] = number_token(tokens[k], 1.0);
    }
}

// "nine then negative two four one": "then" said once after the first value
// of a list said with blanks parts nothing; the list runs on from the first.
void drop_lone_then(std::vector<QuestionToken>& tokens) {
    std::vector<bool> drop(tokens.size(), false);
    bool any = false;
    for (std::size_t k = 1; k + 2 < tokens.size(); ++k) {
        if (!is_word_token(tokens, k, "then") || !says_a_value(tokens, k - 1) || !says_a_value(tokens, k + 1) ||
            !says_a_value(tokens, k + 2) || is_tens(word_value(tokens, k + 1)) || is_tens(word_value(tokens, k - 1)))
            continue;
        // Only for the first value: one before it would make the run already.
        if (k >= 2 && (says_a_value(tokens, k - 2) || is_word_token(tokens, k - 2, "then"))) continue;
        drop[k] = any = true;
    }
    if (any) drop_marked(tokens, drop);
}

// "seven and then four and then nine and then two", "twelve fifteen and then
// eighteen and twenty": a list said with "and then" before its values is
// the list "then" alone tells; only what is said before its last value
// ends it. "the mean and then the median of ...", "four and then the
// range" join no values.
void drop_ands_before_then(std::vector<QuestionToken>& tokens) {
    std::vector<bool> drop(tokens.size(), false);
    bool any = false;
    auto in_value = [&](std::size_t j) {
        return says_a_value(tokens, j) || is_word_among(tokens, j, {"point", "minus", "negative", "hundred"});
    };
    for (std::size_t k = 1; k + 2 < tokens.size(); ++k) {
        if (!is_word_token(tokens, k, "and") || !is_word_token(tokens, k + 1, "then") || !value_ending_at(tokens, k) ||
            !in_value(k + 2))
            continue;
        // The list goes on past the value after "and then": another "then"
        // or "and" before a value follows it.
        std::size_t j = k + 2;
        while (j < tokens.size() && in_value(j)) ++j;
        if (is_word_token(tokens, j, "and") && is_word_token(tokens, j + 1, "then")) ++j;
        if (!is_word_among(tokens, j, {"then", "and"}) || !in_value(j + 1)) continue;
        drop[k] = any = true;
    }
    if (any) drop_marked(tokens, drop);
}

// The value said in words that ends right before token `end` and begins
// its own value: where it begins and the number it says.
std::optional<std::pair<std::size_t, int>> worded_value_ending_at(const std::vector<QuestionToken>& tokens, std::size_t end) {
    for (std::size_t len = 4; len >= 1; --len) {
        if (end < len) continue;
        const std::size_t start = end - len;
        const auto said = below_thousand_at(tokens, start);
        if (!said || said->second != len) continue;
        if (start > 0 && (says_a_value(tokens, start - 1) || is_word_among(tokens, start - 1, {"point", "hundred"}))) continue;
        return std::make_pair(start, said->first);
    }
    return std::nullopt;
}

// "the median of three then five then four", "the average of two then minus
// three ...": the values of a list told with "then" are numbers, said in
// words or not, so that "two" or "five" among them is no word of the
// question ("five-number", "two samples"). "then one of them" keeps its pronoun.
void write_values_of_then_lists(std::vector<QuestionToken>& tokens) {
    for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
        if (!is_word_token(tokens, k, "then")) continue;
        const auto after = below_thousand_at(tokens, k + 1);
        const bool number_after = tokens[k + 1].kind == QuestionTokenKind::Number;
        const auto before = worded_value_ending_at(tokens, k);
        const bool number_before = tokens[k - 1].kind == QuestionTokenKind::Number;
        if (!(after || number_after) || !(before || number_before)) continue;
        if (after && is_word_token(tokens, k + 1, "one") && after->second == 1 &&
            is_word_among(tokens, k + 2, {"of", "more", "another", "other"}))
            continue;
        if (after && !is_word_among(tokens, k + 1 + after->second, {"point", "hundred", "thousand"})) {
            tokens[k + 1] = number_token(tokens[k + 1], after->first);
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k + 2),
                         tokens.begin() + static_cast<std::ptrdiff_t>(k + 1 + after->second));
        }
        if (before) {
            tokens[before->first] = number_token(tokens[before->first], before->second);
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(before->first + 1), tokens.begin() + static_cast<std::ptrdiff_t>(k));
            k = before->first + 1;
        }
    }
}

// "the z score for seventy eight", "a height of one hundred and ninety two
// centimetres": a number said in two words or more is written as its number,
// as a lone value said so is read nowhere else; the question's other values
// said in one word are then written so too, so that none is read in words
// beside digits ("of 64 if the mean is fifty"). "one" stays, a pronoun as
// often as a value. A number before a fraction said after "and" ("twenty and
// a half"), after "point" or a sign, or before "thousand" is left as said;
// so are counts out of a total and the two ends of a range in words.
void write_numbers_said_in_words(std::vector<QuestionToken>& tokens) {
    auto left_as_said = [&](std::size_t k, std::size_t end) {
        if (k > 0 && (says_a_value(tokens, k - 1) || is_word_among(tokens, k - 1, {"point", "minus", "negative", "and"})))
            return true;
        if (is_word_among(tokens, end, {"point", "thousand", "million", "hundred"})) return true;
        if (is_word_token(tokens, end, "and") && is_word_among(tokens, end + 1, {"a", "one", "two", "three"}) &&
            is_word_among(tokens, end + 2, {"half", "third", "thirds", "quarter", "quarters"}))
            return true;
        return is_word_token(tokens, end, "out") || (k > 0 && is_word_among(tokens, k - 1, {"between", "from"})) ||
               (is_word_among(tokens, end, {"and", "to"}) && end + 1 < tokens.size() &&
                tokens[end + 1].kind == QuestionTokenKind::Word && says_a_value(tokens, end + 1));
    };
    bool any = false;
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
        const auto said = below_thousand_at(tokens, k);
        if (!said || said->second < 2 || left_as_said(k, k + said->second)) continue;
        any = true;
        tokens[k] = number_token(tokens[k], said->first);
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k + 1), tokens.begin() + static_cast<std::ptrdiff_t>(k + said->second));
    }
    if (!any) return;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const auto said = below_thousand_at(tokens, k);
        // "two sided", "two by two", "three way": the size of a design or the tails of a test, no values.
        if (!said || said->second != 1 || is_word_token(tokens, k, "one") || left_as_said(k, k + 1) ||
            counts_tails(tokens, k + 1) || is_word_among(tokens, k + 1, {"by", "x", "level", "levels", "factor", "factors"}) ||
            (k > 0 && is_word_among(tokens, k - 1, {"by", "x"})))
            continue;
        // "two proportions", "three groups": a count of things named after it stays a word.
        if (k + 1 < tokens.size() && tokens[k + 1].kind == QuestionTokenKind::Word && !says_a_value(tokens, k + 1) &&
            !is_stop_word(tokens[k + 1].lower))
            continue;
        tokens[k] = number_token(tokens[k], said->first);
    }
}

// "forty two out of two hundred ... sixty one out of two hundred and fifty":
// a count said in words before "out of" is written as its number, so that
// its words ("two", "one") are no words of the question's meaning.
void read_counts_before_out_of(std::vector<QuestionToken>& tokens) {
    // Only where two counts are compared ("forty two out of ... sixty one out
    // of ..."): one count said in words is read as ever.
    std::size_t outs = 0;
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k) outs += is_word_token(tokens, k, "out") && is_word_token(tokens, k + 1, "of");
    if (outs < 2) return;
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
        if (k > 0 && (says_a_value(tokens, k - 1) || is_word_among(tokens, k - 1, {"point", "minus", "negative"}))) continue;
        const bool a_hundred = is_word_token(tokens, k, "a") && is_word_token(tokens, k + 1, "hundred");
        std::optional<std::pair<int, std::size_t>> said;
        if (a_hundred) {
            said = std::make_pair(100, std::size_t{2});
            std::size_t at = k + 2;
            if (is_word_token(tokens, at, "and")) ++at;
            if (const auto rest = below_hundred_at(tokens, at); rest && at > k + 2) said = std::make_pair(100 + rest->first, at + rest->second - k);
        } else {
            said = below_thousand_at(tokens, k);
        }
        // One word alone ("two out of") is read by the readers of values as it is.
        if (!said || said->second < 2) continue;
        const std::size_t end = k + said->second;
        const bool count = is_word_token(tokens, end, "out") && is_word_token(tokens, end + 1, "of");
        if (!count) continue;
        tokens[k] = number_token(tokens[k], said->first);
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k + 1), tokens.begin() + static_cast<std::ptrdiff_t>(end));
    }
}

// How many tokens the value said from k takes: one for a number, the words
// of a number said in words, none for anything else.
std::size_t value_length(const std::vector<QuestionToken>& tokens, std::size_t k) {
    if (k < tokens.size() && tokens[k].kind == QuestionTokenKind::Number) return 1;
    const auto said = below_thousand_at(tokens, k);
    return said ? said->second : 0;
}

// "thirty two forty one and twenty eight and thirty five": after values said
// with blanks, an "and" followed by another "and" and value goes on with the
// list as "then" does; the last "and" still ends it.
void read_ands_of_spoken_lists(std::vector<QuestionToken>& tokens) {
    for (std::size_t k = 2; k + 1 < tokens.size(); ++k) {
        if (!is_word_token(tokens, k, "and")) continue;
        const std::optional<std::size_t> last = value_ending_at(tokens, k);
        if (!last || !(value_ending_at(tokens, *last) || (*last > 1 && is_word_token(tokens, *last - 1, "then") &&
                                                          value_ending_at(tokens, *last - 1))))
            continue;
        const std::size_t next = value_length(tokens, k + 1);
        if (next == 0) continue;
        if (!is_word_token(tokens, k + 1 + next, "and") || value_length(tokens, k + 2 + next) == 0) {
            // The last value, before a comma ("and thirty five, what is ..."),
            // still ends the list as "and then" ends one.
            if (*last > 0 && is_word_token(tokens, *last - 1, "then") && k + 1 + next < tokens.size() &&
                tokens[k + 1 + next].text == "," && tokens.size() < kMaxQuestionTokens - 1)
                tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(k + 1), word_token(tokens[k], "then"));
            continue;
        }
        tokens[k] = word_token(tokens[k], "then");
        tokens[k].space_before = true;
    }
}

// "four and three quarters", "two and two thirds", "one and a third": a whole
// number and a fraction said after "and" are one value. ("and a half" and
// "and a quarter" are read with the other numbers in words.) Before "of"
// ("three and two thirds of the class") the fraction is a share of something.
void read_wholes_and_fractions(std::vector<QuestionToken>& tokens) {
    for (std::size_t k = 1; k + 2 < tokens.size(); ++k) {
        if (!is_word_token(tokens, k, "and")) continue;
        int top = 0;
        if (is_word_token(tokens, k + 1, "a") || is_word_token(tokens, k + 1, "one")) top = 1;
        else if (is_word_token(tokens, k + 1, "two")) top = 2;
        else if (is_word_token(tokens, k + 1, "three")) top = 3;
        int bottom = 0;
        if (is_word_among(tokens, k + 2, {"third", "thirds"})) bottom = 3;
        else if (is_word_among(tokens, k + 2, {"quarter", "quarters"})) bottom = 4;
        if (top == 0 || bottom == 0 || top >= bottom || (top == 1 && bottom == 4) || is_word_token(tokens, k + 3, "of"))
            continue;
        const std::optional<std::size_t> start = value_ending_at(tokens, k);
        if (!start) continue;
        double whole = 0.0;
        if (tokens[*start].kind == QuestionTokenKind::Number) {
            whole = tokens[*start].value;
            if (whole < 0.0 || whole != std::floor(whole)) continue;
        } else if (const auto said = below_hundred_at(tokens, *start); said && *start + said->second == k) {
            whole = said->first;
        } else {
            continue;
        }
        tokens[*start] = number_token(tokens[*start], whole + static_cast<double>(top) / bottom);
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(*start + 1), tokens.begin() + static_cast<std::ptrdiff_t>(k + 3));
        k = *start;
    }
}

}  // namespace

void read_spoken_number_forms(std::vector<QuestionToken>& tokens) {
    write_spoken_powers(tokens);
    write_spoken_percentiles(tokens);
    write_spoken_commas(tokens);
    bool by_digits = false;
    for (std::size_t k = 0; k + 2 < tokens.size() && !by_digits; ++k) by_digits = hundred_by_digits_at(tokens, k);
    // "point nine seven point nine and point eight five": a fraction said
    // without its zero whose digits run into another "point" leaves which
    // digit starts the next number to the readers of values, for every
    // fraction said so in the question.
    bool zero_dropped = false;
    for (std::size_t k = 0; k < tokens.size() && !zero_dropped; ++k) {
        if (!is_word_token(tokens, k, "point") || (k > 0 && word_value(tokens, k - 1))) continue;
        std::size_t j = k + 1;
        while (digit_at(tokens, j)) ++j;
        zero_dropped = j > k + 1 && is_word_token(tokens, j, "point");
    }
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const auto said = spoken_number_at(tokens, k, by_digits, zero_dropped);
        if (!said) continue;
        // "minus zero point two": the sign said before the number is its sign.
        // A number said with its decimals ("one point zero") is a value even
        // when they are zero, so its sign is read as for any other decimal.
        bool with_point = false;
        for (std::size_t j = k; j < k + said->second; ++j) with_point = with_point || is_word_token(tokens, j, "point");
        const bool negative = k > 0 && (is_word_token(tokens, k - 1, "minus") || is_word_token(tokens, k - 1, "negative")) &&
                              (with_point || said->first != std::floor(said->first));
        tokens[k] = number_token(tokens[k], negative ? -said->first : said->first);
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k + 1),
                     tokens.begin() + static_cast<std::ptrdiff_t>(k + said->second));
        if (negative) {
            tokens[k].space_before = tokens[k - 1].space_before;
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k - 1));
            --k;
        }
    }
}

void drop_spoken_fillers(std::vector<QuestionToken>& tokens) {
    // Numbers as other writing writes them are read first, so that a decimal
    // comma is no pause of speech.
    read_decimal_commas(tokens);
    read_learners_comparisons(tokens);
    read_levels_tests_are_run_at(tokens);
    const std::size_t n = tokens.size();
    std::vector<bool> drop(n, false);
    bool any = false;
    for (std::size_t k = 0; k < n; ++k)
        if (is_hesitation(tokens[k])) drop[k] = any = true;
    // "the median of like four nine six": "like" before a number hedges it.
    // "I'd like 95% confidence", "would like two" keep the verb.
    for (std::size_t k = 0; k < n; ++k) {
        if (!is_word_token(tokens, k, "like") || !says_a_number(tokens, k + 1)) continue;
        if (is_word_token(tokens, k + 1, "a") && !is_word_token(tokens, k + 2, "half") &&
            !is_word_token(tokens, k + 2, "quarter") && !is_word_token(tokens, k + 2, "third") &&
            !is_word_token(tokens, k + 2, "dozen") && !is_word_token(tokens, k + 2, "hundred"))
            continue;
        std::size_t p = k;
        while (p > 0 && drop[p - 1]) --p;
        if (p > 0) {
            const QuestionToken& before = tokens[p - 1];
            static constexpr std::string_view kWanting[] = {"i",   "we",  "you",   "they", "would", "i'd", "we'd",
                                                            "d",   "to",  "might", "also", "really", "don't",
                                                            "dont", "you'd", "they'd", "he", "she"};
            if (before.kind == QuestionTokenKind::Word &&
                std::find(std::begin(kWanting), std::end(kWanting), before.lower) != std::end(kWanting))
                continue;
        }
        drop[k] = any = true;
    }
    std::vector<bool> opened = drop;
    mark_openers(tokens, opened);
    if (opened != drop) any = true;
    if (any) drop_marked(tokens, opened);
    drop_ordinal_pronouns(tokens);
    read_spoken_number_forms(tokens);
    read_hundreds_said_as_pairs(tokens);
    read_counts_before_out_of(tokens);
    read_wholes_and_fractions(tokens);
    write_numbers_said_in_words(tokens);
    drop_retracted_numbers(tokens);
    drop_ands_before_then(tokens);
    sign_values_of_then_lists(tokens);
    read_one_after_then(tokens);
    read_ands_of_spoken_lists(tokens);
    drop_lone_then(tokens);
    read_spoken_list_joiners(tokens);
    write_values_of_then_lists(tokens);
}

}  // namespace qv
