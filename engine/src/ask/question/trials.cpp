// Trials and ordinals: the numbered trial, throws and faces, percentile
// ordinals, shares of a tail, and numbers that are part of a name.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// "the first success comes on the 4th trial", "the 3rd head comes on the 7th
// flip": the ordinal after "on the" or "is the" is the trial number; an
// ordinal before it is the number of successes required.
// "the 7th" or "the seventh": an ordinal's value and its count of tokens.
std::optional<std::pair<double, std::size_t>> ordinal_at(const ReadState& s, std::size_t i) {
    if (whole_number_at(s, i) && is_ordinal_suffix(s.tokens, i + 1)) return std::make_pair(s.tokens[i].value, std::size_t{2});
    // "first" is left out: "the first success" names the geometric case, not a count of one.
    static constexpr std::string_view kWords[] = {
        "second",    "third",      "fourth",     "fifth",     "sixth",     "seventh",
        "eighth",   "ninth",     "tenth",      "eleventh",   "twelfth",   "thirteenth", "fourteenth",
        "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth", "twentieth"};
    if (i >= s.n || s.used[i] || !is_word(s.tokens[i])) return std::nullopt;
    for (std::size_t k = 0; k < std::size(kWords); ++k)
        if (s.tokens[i].lower == kWords[k]) return std::make_pair(static_cast<double>(k + 2), std::size_t{1});
    return std::nullopt;
}

// "the second yes comes from the 6th caller": "from" after a verb of
// arriving says the trial as "on" does; "from the 5th to the 10th" is no trial.
bool comes_from_trial(const ReadState& s, std::size_t i) {
    if (i == 0 || !word_at(s, i, "from")) return false;
    static constexpr std::string_view kArrive[] = {"comes", "come", "coming", "came", "arrives", "arrive", "is", "be"};
    return std::any_of(std::begin(kArrive), std::end(kArrive), [&](std::string_view w) { return word_at(s, i - 1, w); });
}

// A trial's noun at k: "try", "shot", "call" (the model's ordinal trials);
// with `singular_only`, never its plural ("in 4 shots" counts shots).
static bool trial_noun_at(const ReadState& s, std::size_t k, bool singular_only) {
    if (k >= s.n || !is_word(s.tokens[k])) return false;
    const std::string& w = s.tokens[k].lower;
    if (s.model.pack.lexicon.has("ordinal_trials", w)) return true;
    return !singular_only && w.size() > 3 && w.back() == 's' && s.model.pack.lexicon.has("ordinal_trials", w.substr(0, w.size() - 1));
}

// The trial number at i, and before it in its sentence an ordinal success
// no later than it ("the 2nd success ... 6th try"), the successes required.
static void place_ordinal_trial(ReadState& s, const ProcedureInput& trial, std::size_t i, std::pair<double, std::size_t> ordinal) {
    const ProcedureInput* required = only_input_with(s, {"successes required"});
    std::optional<std::size_t> before;
    if (required) {
        for (std::size_t j = i; j-- > 0;) {
            if (sentence_end(s.tokens[j])) break;
            if (ordinal_at(s, j)) {
                before = j;
                break;
            }
        }
        if (before && !(ordinal_at(s, *before)->first <= ordinal.first)) return;
    }
    const auto first_before = before ? ordinal_at(s, *before) : std::nullopt;
    place_number(s, trial, i, ordinal.first, ordinal.second == 2);
    for (std::size_t k = i; k < i + ordinal.second; ++k) s.used[k] = true;
    if (before) {
        place_number(s, *required, *before, first_before->first, first_before->second == 2);
        for (std::size_t k = *before; k < *before + first_before->second; ++k) s.used[k] = true;
        s.ordinal_trials = true;
    }
}

void read_trial_ordinals(ReadState& s) {
    const ProcedureInput* trial = only_input_with(s, {"trial number"});
    if (!trial) return;
    for (std::size_t i = 2; i + 1 < s.n; ++i) {
        // "on the 7th trial", "on the seventh trial": written with digits or in words.
        const auto ordinal = ordinal_at(s, i);
        if (!ordinal || !(ordinal->first >= 1)) continue;
        // "at the 10th visit", "in the 7th trial" say the trial as "on the" does.
        // "on exactly the 7th flip": a word of stress between them says the same.
        const std::size_t lead = i >= 3 && (word_at(s, i - 2, "exactly") || word_at(s, i - 2, "just")) ? i - 3 : i - 2;
        // "on or before the 10th chip": the trial a cumulative chance runs to
        // ("by the 6th call" is not read: nothing there asks the cumulative chance).
        const bool by = word_at(s, lead, "before") && lead >= 2 && word_at(s, lead - 1, "or") && word_at(s, lead - 2, "on");
        const bool on = word_at(s, lead, "on") || word_at(s, lead, "is") || word_at(s, lead, "be") ||
                        word_at(s, lead, "at") || word_at(s, lead, "in") || comes_from_trial(s, lead) || by;
        const bool the = word_at(s, i - 1, "the") || word_at(s, i - 1, "my") || word_at(s, i - 1, "her") ||
                         word_at(s, i - 1, "his") || word_at(s, i - 1, "their") || word_at(s, i - 1, "your");
        // "happens in 6th try", "on 3rd call": the article left out, as
        // learners of English often do, with the trial's noun right after.
        const bool bare = word_at(s, i - 1, "on") || word_at(s, i - 1, "at") || word_at(s, i - 1, "in");
        if (bare && trial_noun_at(s, i + ordinal->second, false)) {
            place_ordinal_trial(s, *trial, i, *ordinal);
            return;
        }
        if (!on || !the) continue;
        const ProcedureInput* required = only_input_with(s, {"successes required"});
        std::optional<std::size_t> before;
        if (required) {
            for (std::size_t j = i - 2; j-- > 0;) {
                if (sentence_end(s.tokens[j])) break;
                if (ordinal_at(s, j)) {
                    before = j;
                    break;
                }
            }
            if (before && !(ordinal_at(s, *before)->first <= ordinal->first)) return;
        }
        const auto first_before = before ? ordinal_at(s, *before) : std::nullopt;
        place_number(s, *trial, i, ordinal->first, ordinal->second == 2);
        for (std::size_t k = i; k < i + ordinal->second; ++k) s.used[k] = true;
        if (before) {
            place_number(s, *required, *before, first_before->first, first_before->second == 2);
            for (std::size_t k = *before; k < *before + first_before->second; ++k) s.used[k] = true;
            s.ordinal_trials = true;
        }
        return;
    }
}

// "first success on trial 5", "the 6th success is on trial 12", "on attempt
// 3": a whole number right after the noun of a trial, after "on" or "is",
// is the trial number; an ordinal before it is the successes required.
void read_trial_numbers(ReadState& s) {
    const ProcedureInput* trial = only_input_with(s, {"trial number"});
    if (!trial || s.placed.contains(trial->symbol)) return;
    static constexpr std::string_view kTrials[] = {"trial", "attempt", "try", "toss", "roll", "flip", "shot", "draw"};
    std::optional<std::size_t> found;
    for (std::size_t i = 2; i < s.n; ++i) {
        if (!whole_number_at(s, i) || !free_number_at(s, i) || !(s.tokens[i].value >= 1)) continue;
        // "on call number 20", "is exactly run number 5": any noun before
        // "number" names the trial, and a word of stress may come before it.
        std::size_t noun = i - 1;
        const bool numbered = i >= 3 && word_at(s, i - 1, "number") && is_word(s.tokens[i - 2]);
        // "call no. 9": the number word cut short.
        const bool abbreviated = i >= 4 && s.tokens[i - 1].text == "." && !s.tokens[i - 1].space_before &&
                                 word_at(s, i - 2, "no") && is_word(s.tokens[i - 3]);
        const bool hashed = i >= 3 && s.tokens[i - 1].text == "#" && !s.tokens[i].space_before && is_word(s.tokens[i - 2]);
        // "the first goal is at 4 shot": a number before a trial's noun in the
        // singular, as learners of English write "4th shot"; "in 4 shots" counts them.
        if (s.tokens[i].value >= 2 && i + 1 < s.n && trial_noun_at(s, i + 1, true) &&
            (word_at(s, i - 1, "at") || word_at(s, i - 1, "on") || word_at(s, i - 1, "in"))) {
            if (found) return;
            found = i;
            continue;
        }
        if (numbered || hashed) noun = i - 2;
        else if (abbreviated) noun = i - 3;
        else if (std::none_of(std::begin(kTrials), std::end(kTrials), [&](std::string_view w) { return word_at(s, i - 1, w); }))
            continue;
        std::size_t lead = noun - 1;
        if (lead >= 1 && (word_at(s, lead, "exactly") || word_at(s, lead, "just"))) --lead;
        if (!word_at(s, lead, "on") && !word_at(s, lead, "is") && !word_at(s, lead, "at")) continue;
        if (found) return;  // two trials: which one is asked about is not clear
        found = i;
    }
    if (!found) return;
    const ProcedureInput* required = only_input_with(s, {"successes required"});
    std::optional<std::size_t> before;
    if (required)
        for (std::size_t j = *found - 2; j-- > 0;) {
            if (sentence_end(s.tokens[j])) break;
            if (ordinal_at(s, j)) {
                before = j;
                break;
            }
        }
    if (before && !(ordinal_at(s, *before)->first <= s.tokens[*found].value)) return;
    place_number(s, *trial, *found, s.tokens[*found].value, true);
    s.used[*found] = true;
    if (before) {
        const auto ordinal = ordinal_at(s, *before);
        place_number(s, *required, *before, ordinal->first, ordinal->second == 2);
        for (std::size_t k = *before; k < *before + ordinal->second; ++k) s.used[k] = true;
        s.ordinal_trials = true;
    }
}

// "I tossed a coin 150 times and got 84 heads", "rolled it 300 times and a
// six came up 62 times": the number of times a coin or die was thrown is
// the sample, the count of one face the successes. Only one throw count and
// one face count, no greater than it, are read so.
void read_throws_and_face_count(ReadState& s) {
    const ProcedureInput* x = only_input_with(s, {"number of successes"});
    const ProcedureInput* n = only_input_with(s, {"sample size"});
    if (!x || !n || s.placed.contains(x->symbol) || s.placed.contains(n->symbol)) return;
    static constexpr std::string_view kThrows[] = {"tossed", "flipped", "rolled", "threw", "thrown", "spun",
                                                   "toss",   "flip",    "roll",   "spin"};
    static constexpr std::string_view kFaces[] = {"heads", "tails", "sixes", "ones", "twos", "threes", "fours", "fives"};
    auto one_of = [&](std::size_t i, std::span<const std::string_view> ws) {
        return i < s.n && is_word(s.tokens[i]) &&
               std::find(ws.begin(), ws.end(), std::string_view(s.tokens[i].lower)) != ws.end();
    };
    std::optional<std::size_t> throws, faces;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!one_of(i, kThrows)) continue;
        // "tossed a coin 150 times", "rolled it 300 times"
        for (std::size_t j = i + 1; j < s.n && j <= i + 4; ++j) {
            if (sentence_end(s.tokens[j])) break;
            if (!free_number_at(s, j) || !whole_number_at(s, j) || !word_at(s, j + 1, "times")) continue;
            if (throws && *throws != j) return;
            throws = j;
            break;
        }
    }
    if (!throws) return;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (i == *throws || !free_number_at(s, i) || !whole_number_at(s, i)) continue;
        // "84 heads"; "came up 62 times", "landed heads 84 times"
        const bool face = one_of(i + 1, kFaces) ||
                          (word_at(s, i + 1, "times") && i >= 1 &&
                           (word_at(s, i - 1, "up") || one_of(i - 1, kFaces) || word_at(s, i - 1, "six")));
        if (!face) continue;
        if (faces) return;
        faces = i;
    }
    if (!faces || !(s.tokens[*faces].value <= s.tokens[*throws].value)) return;
    place_number(s, *n, *throws, s.tokens[*throws].value, true);
    place_number(s, *x, *faces, s.tokens[*faces].value, true);
    s.used[*throws] = s.used[*faces] = true;
}

// "P(X = 5)" where X counts the trials: for a capability of the trial on
// which a success comes, the one value so written is that trial.
void read_trial_statement(ReadState& s) {
    const ProcedureInput* trial = only_input_with(s, {"trial number"});
    if (!trial || s.placed.contains(trial->symbol) || only_input_with(s, {"successes required"})) return;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i + 5 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.tokens[i].lower != "p" || s.tokens[i + 1].text != "(" || s.tokens[i + 1].space_before)
            continue;
        if (!is_word(s.tokens[i + 2]) || char_count(s.tokens[i + 2].text) != 1 || s.tokens[i + 3].text != "=" ||
            !whole_number_at(s, i + 4) || s.used[i + 4] || s.tokens[i + 5].text != ")")
            continue;
        // "P(X = 2) = 0.3" gives a chance rather than asking one.
        if (i + 7 < s.n && s.tokens[i + 6].text == "=" && s.tokens[i + 7].kind == QuestionTokenKind::Number) return;
        if (found) return;
        found = i + 4;
    }
    if (!found || !(s.tokens[*found].value >= 1)) return;
    place_number(s, *trial, *found, s.tokens[*found].value, true);
    s.used[*found] = true;
}

// "the 90th percentile", "10th percentil": an ordinal percentile is the
// chance to its left, for an input of a cumulative probability.
void read_percentile_ordinals(ReadState& s) {
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || !is_ordinal_suffix(s.tokens, i + 1) || !is_word(s.tokens[i + 2])) continue;
        if (s.tokens[i + 2].lower.rfind("percentil", 0) != 0) continue;
        const double x = s.tokens[i].value;
        if (!(x >= 1 && x <= 99) || x != std::trunc(x)) continue;
        const ProcedureInput* p = only_input(s, [](const ProcedureInput& in) {
            return in.type != "integer" && meaning_has(in, {"cumulative probability"});
        });
        if (!p) return;
        s.place(p->symbol, InputValue::real(x / 100.0));
        s.used[i] = s.used[i + 1] = true;
        return;
    }
}

// The percentile of a data set written without its number in digits: "the
// sixtieth percentile", "the ninety-fifth percentile", "P20 of ...", "the 3rd
// quartile" (75), "the lower quartile" (25).
std::optional<double> spelled_tens_ordinal(std::string_view w) {
    static constexpr std::string_view kTens[] = {"tenth",    "twentieth", "thirtieth",  "fortieth", "fiftieth",
                                                 "sixtieth", "seventieth", "eightieth", "ninetieth"};
    static constexpr std::string_view kTensWords[] = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    static constexpr std::string_view kUnits[] = {"first", "second", "third", "fourth", "fifth",
                                                  "sixth", "seventh", "eighth", "ninth"};
    for (std::size_t k = 0; k < std::size(kTens); ++k)
        if (w == kTens[k]) return 10.0 * static_cast<double>(k + 1);
    const std::size_t dash = w.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view tens = w.substr(0, dash), unit = w.substr(dash + 1);
    for (std::size_t t = 0; t < std::size(kTensWords); ++t) {
        if (tens != kTensWords[t]) continue;
        for (std::size_t u = 0; u < std::size(kUnits); ++u)
            if (unit == kUnits[u]) return 10.0 * static_cast<double>(t + 2) + static_cast<double>(u + 1);
    }
    return std::nullopt;
}

void read_data_tail_share(ReadState& s, const ProcedureInput& p);  // data_shares.cpp

void read_data_percentile_words(ReadState& s) {
    const ProcedureInput* p = only_input(s, [](const ProcedureInput& in) {
        return in.type == "number" && meaning_has(in, {"the percentile, 0 to 100"});
    });
    if (!p || s.placed.contains(p->symbol)) return;
    std::optional<std::pair<std::size_t, double>> found;
    auto take = [&](std::size_t at, double x) {
        if (found && found->second != x) return false;  // two different ones: which is asked is not clear
        found = std::make_pair(at, x);
        return true;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.used[i]) continue;
        const std::string& w = s.tokens[i].lower;
        const bool next_percentile = i + 1 < s.n && is_word(s.tokens[i + 1]) && s.tokens[i + 1].lower.starts_with("percentil");
        const bool next_quartile = i + 1 < s.n && word_at(s, i + 1, "quartile");
        if (next_percentile) {
            if (const auto x = spelled_tens_ordinal(w); x && !take(i, *x)) return;
        }
        if (next_quartile) {
            std::optional<double> x;
            if (w == "first" || w == "lower") x = 25.0;
            else if (w == "third" || w == "upper") x = 75.0;
            if (x && !take(i, *x)) return;
        }
        // "P20 of 4.5 6.1 ...", "P95 of latencies ...": a percentile's short form.
        if (w.size() >= 2 && w.size() <= 3 && w[0] == 'p' && std::isdigit(static_cast<unsigned char>(w[1])) &&
            (w.size() == 2 || std::isdigit(static_cast<unsigned char>(w[2]))) && word_at(s, i + 1, "of")) {
            const double x = std::stod(w.substr(1));
            if (x >= 1 && x <= 99 && !take(i, x)) return;
        }
    }
    // "the 3rd quartile", "1st quartile": an ordinal written with digits.
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || !is_ordinal_suffix(s.tokens, i + 1) || !word_at(s, i + 2, "quartile")) continue;
        const double v = s.tokens[i].value;
        if (v == 1.0 || v == 3.0) {
            if (!take(i, v * 25.0)) return;
            s.used[i] = s.used[i + 1] = true;
        }
    }
    if (!found) {
        read_data_tail_share(s, *p);
        return;
    }
    const json::Value written = json::Value::from_number_text(std::to_string(static_cast<int>(found->second)))
                                    .value_or(json::Value::from_double(found->second));
    s.place(p->symbol, InputValue::real(found->second), written);
    s.used[found->first] = true;
}

// "exceeded only 15% of the time", "below what time do 85% of dwells fall":
// more ways to put a share beyond the value asked. Gives the cumulative
// probability to the left of the value.
std::optional<double> tail_share_said_otherwise(const ReadState& s, std::size_t v, std::size_t mark) {
    const double share = s.tokens[v].value / 100.0;
    std::size_t b = v - 1;
    if (b > 0 && (word_at(s, b, "only") || word_at(s, b, "just"))) --b;
    const std::size_t after = v + mark + 1;
    if ((word_at(s, b, "exceeded") || word_at(s, b, "surpassed")) && word_at(s, after, "of") &&
        word_at(s, after + 1, "the") && word_at(s, after + 2, "time"))
        return 1.0 - share;
    // "below what time do 85% ...": the side before "what", one word between.
    if (b >= 3 && word_at(s, b - 2, "what") && is_word(s.tokens[b - 1]) &&
        (word_at(s, b, "do") || word_at(s, b, "does") || word_at(s, b, "will") || word_at(s, b, "would") ||
         word_at(s, b, "are") || word_at(s, b, "is"))) {
        if (word_at(s, b - 3, "below") || word_at(s, b - 3, "under")) return share;
        if (word_at(s, b - 3, "above") || word_at(s, b - 3, "over")) return 1.0 - share;
    }
    return std::nullopt;
}

std::optional<TailShare> percent_share_at(const ReadState& s, std::size_t v) {
    if (s.tokens[v].kind != QuestionTokenKind::Number) return std::nullopt;
    const std::size_t mark = percent_mark(s, v);
    const double share = s.tokens[v].value;
    if (mark == 0 || !(share > 0 && share < 100)) return std::nullopt;
    return TailShare{v, mark, share / 100.0};
}

std::optional<TailShare> tail_share(const ReadState& s) {
    static constexpr std::string_view kExceed[] = {"exceed", "exceeds", "surpass", "surpasses", "outlast",
                                                   "outlasts", "beat", "beats", "outlive", "outlives"};
    static constexpr std::string_view kUnder[] = {"under", "below", "beneath"};
    auto one_of = [](const QuestionToken& t, const auto& words) {
        return std::find(std::begin(words), std::end(words), t.lower) != std::end(words);
    };
    for (std::size_t v = 1; v + 1 < s.n; ++v) {
        const std::optional<TailShare> said = percent_share_at(s, v);
        if (!said) continue;
        const std::size_t mark = said->mark;
        const QuestionToken& before = s.tokens[v - 1];
        if (is_word(before) && (one_of(before, kTop) || one_of(before, kBottom)))
            return TailShare{v, mark, one_of(before, kTop) ? 1.0 - said->p : said->p};
        if (const std::optional<double> p = tail_share_said_otherwise(s, v, mark)) return TailShare{v, mark, *p};
        // "exceeded by (only) 1%"
        std::size_t b = v - 1;
        if (b > 0 && (word_at(s, b, "only") || word_at(s, b, "just"))) --b;
        if (b > 0 && word_at(s, b, "by") && (word_at(s, b - 1, "exceeded") || word_at(s, b - 1, "surpassed")))
            return TailShare{v, mark, 1.0 - said->p};
        // "the volume below which (only) 1% fall", "the score above which 10% lie"
        if (b > 0 && word_at(s, b, "which")) {
            const QuestionToken& side = s.tokens[b - 1];
            if (is_word(side) && (one_of(side, kUnder) || side.lower == "before"))
                return TailShare{v, mark, said->p};
            if (is_word(side) && (side.lower == "above" || side.lower == "over" || side.lower == "beyond"))
                return TailShare{v, mark, 1.0 - said->p};
        }
        // "99% of batteries exceed", "95% of our orders come in under ?"
        for (std::size_t j = v + mark + 1; j < s.n && j <= v + mark + 7; ++j) {
            const QuestionToken& t = s.tokens[j];
            if (t.kind == QuestionTokenKind::Number || sentence_end(t) || t.text == ",") break;
            if (!is_word(t)) continue;
            // "so that 90% arrive by then", "95% are done within that time":
            // "by" or "within" the value asked is below it.
            if ((t.lower == "by" || t.lower == "within") &&
                (word_at(s, j + 1, "then") || word_at(s, j + 1, "it") ||
                 ((word_at(s, j + 1, "that") || word_at(s, j + 1, "this")) &&
                  (j + 2 >= s.n || sentence_end(s.tokens[j + 2]) || word_at(s, j + 2, "time")))))
                return TailShare{v, mark, said->p};
            const bool exceed = one_of(t, kExceed), under = one_of(t, kUnder) || t.lower == "before";
            if (!exceed && !under) continue;
            // The value is the one asked for: nothing stated after the verb,
            // or only a word that stands for it ("2% fail before it").
            std::size_t after = j + 1;
            if (after < s.n && is_word(s.tokens[after]) &&
                (s.tokens[after].lower == "it" || s.tokens[after].lower == "that" || s.tokens[after].lower == "this"))
                ++after;
            if (after == j + 2 && after < s.n && s.tokens[after].text == ",") ++after;
            if (after < s.n && !sentence_end(s.tokens[after])) break;
            return TailShare{v, mark, exceed ? 1.0 - said->p : said->p};
        }
    }
    return std::nullopt;
}

// "the top 2%", "the lowest 10 percent", "the heaviest 5%": a share at one
// end of a distribution fixes the cumulative probability to the left of its
// cut-off, the share itself at the bottom and one minus it at the top.
// "Best" and "fastest" name no end: for times the best are the lowest.
void read_tail_shares(ReadState& s) {
    const ProcedureInput* p = only_input(s, [](const ProcedureInput& in) {
        return in.type != "integer" && meaning_has(in, {"cumulative probability to the left"});
    });
    if (!p || s.placed.contains(p->symbol)) return;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const bool top = std::find(std::begin(kTop), std::end(kTop), s.tokens[i].lower) != std::end(kTop);
        const bool bottom = std::find(std::begin(kBottom), std::end(kBottom), s.tokens[i].lower) != std::end(kBottom);
        if (!top && !bottom) continue;
        const std::size_t v = i + 1;
        const std::size_t mark = percent_mark(s, v);
        if (!free_number_at(s, v) || mark == 0) continue;
        const double share = s.tokens[v].value;
        if (!(share > 0 && share < 100)) continue;
        s.place(p->symbol, InputValue::real(top ? 1.0 - share / 100.0 : share / 100.0));
        for (std::size_t k = v; k <= v + mark; ++k) s.used[k] = true;
        return;
    }
    // "a life that 99% of batteries exceed", "the mark exceeded by only 1%".
    if (const std::optional<TailShare> t = tail_share(s); t && free_number_at(s, t->at)) {
        s.place(p->symbol, InputValue::real(to_twelve_places(t->p)));
        for (std::size_t k = t->at; k <= t->at + t->mark; ++k) s.used[k] = true;
    }
}

// "the 1.5 IQR rule", "with n - 1 in the denominator", "a 2^3 design": a
// number written inside one of the capability's own names is part of that
// name, not a value. At least one word of the name must stand beside it.
void read_name_numbers(ReadState& s) {
    auto dash = [](const QuestionToken& t) {
        return t.kind == QuestionTokenKind::Symbol && (t.text == "-" || t.text == "\u2212");
    };
    auto same = [](const QuestionToken& a, const QuestionToken& b) {
        if (a.kind != b.kind) return false;
        // "n-1" may be read as "n" and the number -1.
        if (a.kind == QuestionTokenKind::Number) return std::abs(a.value) == std::abs(b.value);
        return a.lower == b.lower;
    };
    std::vector<std::size_t> q;
    for (std::size_t i = 0; i < s.n; ++i)
        if (!dash(s.tokens[i])) q.push_back(i);
    auto look = [&](const std::string& phrase) {
        if (std::none_of(phrase.begin(), phrase.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
        std::vector<QuestionToken> k;
        for (QuestionToken& t : tokenize_question(phrase))
            if (!dash(t)) k.push_back(std::move(t));
        for (std::size_t a = 0; a < q.size(); ++a) {
            for (std::size_t b = 0; b < k.size(); ++b) {
                std::size_t len = 0;
                while (a + len < q.size() && b + len < k.size() && same(s.tokens[q[a + len]], k[b + len])) ++len;
                if (len < 2) continue;
                bool number = false, word = false, free = true;
                for (std::size_t d = 0; d < len; ++d) {
                    const std::size_t i = q[a + d];
                    if (s.tokens[i].kind == QuestionTokenKind::Number) {
                        number = true;
                        free = free && !s.used[i] && percent_mark(s, i) == 0;
                    }
                    word = word || is_word(s.tokens[i]);
                }
                if (!number || !word || !free) continue;
                for (std::size_t d = 0; d < len; ++d)
                    if (s.tokens[q[a + d]].kind == QuestionTokenKind::Number) s.used[q[a + d]] = true;
            }
        }
    };
    look(s.procedure.name);
    for (const std::string& kw : s.procedure.keywords) look(kw);
}

}  // namespace reader

}  // namespace qv
