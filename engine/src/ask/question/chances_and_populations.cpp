// Chances written as fractions, decimals, "one in" or fair objects, and
// populations with their parts.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// Chances a reader assumes without being told: a guess at a true/false
// question is right half the time, a guess among 5 options one time in 5;
// "seventy percent of the emails" states the chance in words.
void read_known_chances(ReadState& s) {
    const ProcedureInput* p = trial_chance_input(s);
    if (!p) return;
    bool guess = false;
    for (std::size_t i = 0; i < s.n && !guess; ++i) guess = is_word(s.tokens[i]) && s.tokens[i].lower.starts_with("guess");
    if (guess) {
        for (std::size_t i = 0; i < s.n; ++i) {
            const bool joined = s.tokens[i].lower == "true-false" || s.tokens[i].lower == "true/false";
            const bool apart = word_at(s, i, "true") && i + 2 < s.n &&
                               (s.tokens[i + 1].text == "/" || s.tokens[i + 1].text == "-") && word_at(s, i + 2, "false");
            if (!joined && !apart) continue;
            s.place(p->symbol, InputValue::real(0.5), json::Value::from_double(0.5));
            return;
        }
        static constexpr std::string_view kOptions[] = {"options", "choices", "alternatives", "answers"};
        std::optional<std::size_t> at;
        for (std::size_t i = 0; i + 1 < s.n; ++i) {
            if (!whole_number_at(s, i) || !(s.tokens[i].value >= 2 && s.tokens[i].value <= 26)) continue;
            // "5 options", "5 answer choices", "4 possible answers"
            for (std::size_t j = i + 1; j <= i + 2 && j < s.n; ++j)
                if (is_word(s.tokens[j]) &&
                    std::find(std::begin(kOptions), std::end(kOptions), s.tokens[j].lower) != std::end(kOptions)) {
                    if (at) return;  // two such numbers: which one is meant is not clear
                    at = i;
                    break;
                }
        }
        if (at) {
            const double chance = 1.0 / s.tokens[*at].value;
            s.place(p->symbol, InputValue::real(chance), json::Value::from_double(chance));
            s.used[*at] = true;
            return;
        }
    }
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (s.used[i] || !is_word(s.tokens[i]) || !word_at(s, i + 1, "percent")) continue;
        const auto x = number_word_value(s.tokens[i].lower);
        if (!x || !(*x >= 1 && *x <= 99)) continue;
        s.place(p->symbol, InputValue::real(*x / 100.0));
        s.used[i] = s.used[i + 1] = true;
        return;
    }
}

// "a 1 in 500 chance", "one in fifty days": odds of one in a whole number
// are the chance of the event on one trial. After "exactly", "at least" or
// "only" the 1 counts successes instead, and two such odds are not guessed between.
void read_one_in_chances(ReadState& s) {
    const ProcedureInput* p = trial_chance_input(s);
    if (!p) return;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || s.tokens[i].value != 1.0 || !word_at(s, i + 1, "in")) continue;
        if (!whole_number_at(s, i + 2) || s.used[i + 2] || s.tokens[i + 2].value < 2 || percent_mark(s, i + 2) > 0)
            continue;
        if (i > 0 && (word_at(s, i - 1, "exactly") || word_at(s, i - 1, "least") || word_at(s, i - 1, "most") ||
                      word_at(s, i - 1, "only") || word_at(s, i - 1, "than")))
            continue;
        if (at) return;
        at = i;
    }
    if (!at) return;
    const double chance = 1.0 / s.tokens[*at + 2].value;
    s.place(p->symbol, InputValue::real(chance), json::Value::from_double(chance));
    s.used[*at] = s.used[*at + 2] = true;
}

// "p = 1/6", "with probability 1/4", "a 2/3 chance": a fraction of two whole
// numbers written beside a word of chance is the chance of the event on one
// trial. "45/120" without such a word stays a count of a total, and two
// fractions are not guessed between.
void read_fraction_chances(ReadState& s) {
    const ProcedureInput* p = trial_chance_input(s);
    if (!p || s.placed.contains(p->symbol)) return;
    static constexpr std::string_view kChance[] = {"p", "prob", "probability", "chance", "chances", "\u03c0"};
    auto chance_word = [&](std::size_t k) {
        return k < s.n && is_word(s.tokens[k]) &&
               std::find(std::begin(kChance), std::end(kChance), s.tokens[k].lower) != std::end(kChance);
    };
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const QuestionToken& slash = s.tokens[i + 1];
        if (slash.text != "/" || slash.space_before || s.tokens[i + 2].space_before) continue;
        if (!whole_number_at(s, i) || !whole_number_at(s, i + 2)) continue;
        const double a = s.tokens[i].value, b = s.tokens[i + 2].value;
        if (!(a > 0 && a < b && b <= 100)) continue;
        // The word of chance before ("p = 1/6", "with probability 1/4") or after ("a 1/3 chance").
        std::size_t k = i;
        while (k > 0 && i - k < 3 && (s.tokens[k - 1].text == "=" || s.tokens[k - 1].text == ":" ||
                                      word_at(s, k - 1, "is") || word_at(s, k - 1, "of")))
            --k;
        if (!(k > 0 && chance_word(k - 1)) && !chance_word(i + 3)) continue;
        if (at) return;
        at = i;
    }
    if (!at) return;
    const double chance = s.tokens[*at].value / s.tokens[*at + 2].value;
    s.place(p->symbol, InputValue::real(chance), json::Value::from_double(chance));
    s.used[*at] = s.used[*at + 1] = s.used[*at + 2] = true;
}

// "there is a 0.15 chance she eats it", "P(win) = 0.05 each week", "p(hole
// a putt) = 0.12": a decimal below one written as a chance, or set equal to
// the chance of an event named in words, is the chance on one trial. Two
// such values are not guessed between.
void read_decimal_chances(ReadState& s) {
    const ProcedureInput* p = trial_chance_input(s);
    if (!p || s.placed.contains(p->symbol)) return;
    auto chance_at = [&](std::size_t i) {
        return free_number_at(s, i) && percent_mark(s, i) == 0 && s.tokens[i].value > 0 && s.tokens[i].value < 1;
    };
    std::optional<std::size_t> at;
    for (std::size_t i = 1; i + 1 < s.n; ++i) {
        if (!chance_at(i)) continue;
        bool said = (word_at(s, i - 1, "a") || word_at(s, i - 1, "an")) &&
                    (word_at(s, i + 1, "chance") || word_at(s, i + 1, "probability"));
        if (!said && s.tokens[i - 1].text == "=" && i >= 4 && s.tokens[i - 2].text == ")") {
            // Back to the bracket's opening: words of an event, no sign of a value.
            std::size_t k = i - 3;
            bool words = false;
            while (k > 0 && s.tokens[k].text != "(") {
                if (is_word(s.tokens[k])) words = true;
                else if (s.tokens[k].kind != QuestionTokenKind::Number) break;
                --k;
            }
            said = words && s.tokens[k].text == "(" && k > 0 && (word_at(s, k - 1, "p") || word_at(s, k - 1, "pr"));
        }
        if (!said) continue;
        if (at) return;
        at = i;
    }
    if (!at) return;
    place_number(s, *p, *at, s.tokens[*at].value, true);
    s.used[*at] = true;
}

// "a fair coin" (one half) or "a fair die" (one in six): the chance of the
// event on one trial, known without being stated.
void read_fair_objects(ReadState& s) {
    struct Fair {
        const char* one;
        const char* many;
        double chance;
    };
    static constexpr Fair kFair[] = {{"coin", "coins", 0.5}, {"die", "dice", 1.0 / 6.0}};
    for (const Fair& f : kFair) {
        bool fair = false;
        for (std::size_t i = 0; i + 1 < s.n && !fair; ++i) {
            if (!word_at(s, i, "fair") && !word_at(s, i, "unbiased")) continue;
            // "a fair six-sided die", "a fair standard die": a word of its kind may stand between.
            std::size_t k = i + 1;
            if (word_at(s, k, "six-sided") || word_at(s, k, "standard") || word_at(s, k, "ordinary") ||
                word_at(s, k, "regular") || word_at(s, k, "two-sided"))
                ++k;
            fair = word_at(s, k, f.one) || word_at(s, k, f.many);
        }
        if (!fair) continue;
        const ProcedureInput* p = trial_chance_input(s);
        if (p) s.place(p->symbol, InputValue::real(f.chance), json::Value::from_double(f.chance));
    }
    read_known_chances(s);
}

// "Is the coin fair? 58 heads in 100 flips", "is it a biased coin?": a test
// of the share of heads of a coin said to be fair or biased tests it against
// one half; of the sixes of a die, against one in six.
void read_fair_coin_proportion(ReadState& s) {
    const ProcedureInput* p0 = only_input(s, [](const ProcedureInput& in) {
        return meaning_has(in, {"hypothesised proportion", "hypothesized proportion"});
    });
    if (!p0 || s.placed.contains(p0->symbol)) return;
    bool coin = false, die = false, judged = false, sides = false, face = false, others = false;
    const Lexicon& lex = s.model.pack.lexicon;
    auto of_class = [&](std::size_t i, std::string_view cls) { return is_word(s.tokens[i]) && lex.has(cls, s.tokens[i].lower); };
    for (std::size_t i = 0; i < s.n; ++i) {
        coin = coin || of_class(i, "coin");
        die = die || of_class(i, "dice");
        judged = judged || of_class(i, "fairness");
        for (std::string_view w : {"heads", "head"}) sides = sides || word_at(s, i, w);
        // "a six came up 62 times", "52 sixes": the count of one face of a die.
        for (std::string_view w : {"six", "sixes"}) face = face || word_at(s, i, w);
        if (s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].value == 6 && i > 0 &&
            (word_at(s, i - 1, "a") || word_at(s, i - 1, "the")))
            face = true;
        // "ones 25, twos 17, ...": the counts of every face are a goodness of fit.
        for (std::string_view w : {"ones", "twos", "threes", "fours", "fives", "faces"}) others = others || word_at(s, i, w);
        if (s.tokens[i].kind == QuestionTokenKind::List) others = true;
    }
    face = face && !others;
    // Heads counted: tails may be the tails of a test. A die's one face has one chance in six.
    const double chance = coin && sides ? 0.5 : 1.0 / 6.0;
    if (!judged || !((coin && sides) || (die && face && !coin))) return;
    // A share written out ("above 0.55", "60%") is the tested value instead;
    // a level ("at the 5% level", "alpha = 0.05") is not.
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number) continue;
        const std::size_t pm = percent_mark(s, i);
        const std::size_t after = i + pm + 1;
        if (word_at(s, after, "level") || word_at(s, after, "significance") || word_at(s, after, "significant") ||
            (i >= 1 && alpha_level_at(s, i - 1)) || (i >= 2 && s.tokens[i - 1].text == "=" && alpha_level_at(s, i - 2)))
            continue;
        if ((s.tokens[i].value > 0 && s.tokens[i].value < 1) || pm > 0) return;
    }
    s.place(p0->symbol, InputValue::real(chance), json::Value::from_double(chance));
}

bool sentence_end(const QuestionToken& t) {
    return t.kind == QuestionTokenKind::Symbol && (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";");
}

// "15 has 9", "20 chocolates with 6", "50 bulbs of which 6": the whole
// number at i, at most one word before a verb of holding, holds a smaller part.
// "(meeting in room 3B at 7 pm)": a short aside in brackets, skipped.
std::size_t past_bracketed_aside(const ReadState& s, std::size_t j) {
    if (j >= s.n || s.tokens[j].text != "(") return j;
    for (std::size_t k = j + 1; k < s.n && k <= j + 16; ++k) {
        if (s.tokens[k].text == "(") return j;
        if (s.tokens[k].text == ")") return k + 1;
    }
    return j;
}

bool holds_a_part_after(const ReadState& s, std::size_t i) {
    std::size_t j = past_bracketed_aside(s, i + 1);
    if (j < s.n && is_word(s.tokens[j]) && !is_stop_word(s.tokens[j].lower)) ++j;
    for (std::string_view w : {"has", "have", "holds", "contains", "includes", "with"})
        if (word_at(s, j, w)) return true;
    return word_at(s, j, "of") && (word_at(s, j + 1, "which") || word_at(s, j + 1, "whom"));
}

// A population and the successes in it ("30 students, 12 of them girls", "a
// pool of 40 people, 15 of whom are women", "a shipment of 40 parts contains
// 3 defective ones"), and the number drawn from it: the whole number a word
// of choosing or a chosen group stands before ("pick a committee of 6",
// "samples 10 parts", "a jury of 12").
void read_population_phrases(ReadState& s) {
    const ProcedureInput* size = only_input_with(s, {"population size"});
    const ProcedureInput* successes = only_input_with(s, {"successes in the population"});
    if (size && successes && size != successes) {
        for (std::size_t i = 0; i < s.n; ++i) {
            if (!whole_number_at(s, i)) continue;
            std::optional<std::size_t> total;
            std::size_t at = i;  // the successes
            const bool of_them = word_at(s, i + 1, "of") &&
                                 (word_at(s, i + 2, "them") || word_at(s, i + 2, "whom") || word_at(s, i + 2, "which"));
            if (of_them) {
                // the nearest whole number before it, in the same sentence
                for (std::size_t j = i; j-- > 0;) {
                    if (sentence_end(s.tokens[j])) break;
                    if (s.tokens[j].kind == QuestionTokenKind::Number) {
                        if (whole_number_at(s, j)) total = j;
                        break;
                    }
                }
            } else {
                // "40 parts contains 3": a verb of holding within two words
                std::size_t j = i + 1, words = 0;
                while (words < 2 && j < s.n && is_word(s.tokens[j]) && !word_at(s, j, "contains") &&
                       !word_at(s, j, "contain") && !word_at(s, j, "containing") && !word_at(s, j, "includes") &&
                       !word_at(s, j, "including"))
                    ++j, ++words;
                if ((word_at(s, j, "contains") || word_at(s, j, "contain") || word_at(s, j, "containing") ||
                     word_at(s, j, "includes") || word_at(s, j, "including")) &&
                    whole_number_at(s, j + 1)) {
                    total = i;
                    at = j + 1;
                }
            }
            if (!total) continue;
            const std::size_t t = *total, k = at;
            const double N = s.tokens[t].value, K = s.tokens[k].value;
            if (t == k || !(N >= 1) || K > N) return;
            place_number(s, *size, t, N, true);
            place_number(s, *successes, k, K, true);
            s.used[t] = s.used[k] = true;
            break;
        }
    }
    const ProcedureInput* draws = only_input_with(s, {"number of draws"});
    if (!draws) return;
    static constexpr std::string_view kChoose[] = {"pick",   "picks",   "picked", "choose",  "chooses", "chose",
                                                   "select", "selects", "draw",   "draws",   "drew",    "sample",
                                                   "samples", "sampled", "grab",  "grabs",   "grabbed", "deal",
                                                   "dealt",  "committee", "jury", "panel",   "hand",
                                                   "catch",  "catches", "pull",  "pulls",   "pulled",
                                                   "take",   "takes",   "took"};
    for (std::size_t j = 0; j < s.n; ++j) {
        if (!is_word(s.tokens[j]) ||
            std::find(std::begin(kChoose), std::end(kChoose), s.tokens[j].lower) == std::end(kChoose))
            continue;
        std::size_t i = j + 1, words = 0;
        while (words < 4 && i < s.n && is_word(s.tokens[i]) && !word_at(s, i, "from") && !word_at(s, i, "out"))
            ++i, ++words;
        if (!whole_number_at(s, i) || !(s.tokens[i].value >= 1) || s.used[i]) continue;
        // "dealt exactly 2 aces": a bound says the successes drawn, not the draws.
        if (i > 0 && (word_at(s, i - 1, "exactly") || word_at(s, i - 1, "least") || word_at(s, i - 1, "most") ||
                      word_at(s, i - 1, "than") || word_at(s, i - 1, "only")))
            continue;
        // "a committee of 15 has 9 women": a group that holds others is the population.
        if (holds_a_part_after(s, i)) continue;
        place_number(s, *draws, i, s.tokens[i].value, true);
        s.used[i] = true;
        return;
    }
}

// "without replacement", "not replaced", "doesn't put them back": the
// question says outright that its draw puts nothing back.
bool says_drawn_without_putting_back(const ReadState& s) {
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if ((word_at(s, i, "without") || word_at(s, i, "no")) && is_word(s.tokens[i + 1]) &&
            (s.tokens[i + 1].lower.starts_with("replac") || s.tokens[i + 1].lower == "putting"))
            return true;
        if (negates_putting_back(s.procedure, s.tokens, i)) return true;
    }
    return false;
}

// "a lake has 100 fish, 8 are tagged", "of 120 invoices, 9 have errors", "a
// tray of 40 vials has 10 that were mislabelled": a whole number of things,
// then after a comma or a verb of holding a smaller one that says what those
// are. Read only when that word is said again of the draw ("exactly 2
// tagged"), and not when a second part follows ("10 are boys and 15 are girls").
void read_population_with_part(ReadState& s) {
    const ProcedureInput* size = only_input_with(s, {"population size"});
    const ProcedureInput* successes = only_input_with(s, {"successes in the population"});
    if (!size || !successes || size == successes) return;
    auto holding = [&](std::size_t k) {
        for (std::string_view w : {"has", "have", "with", "holds", "hold", "had"})
            if (word_at(s, k, w)) return true;
        return false;
    };
    auto filler = [&](std::size_t k) {
        for (std::string_view w : {"are", "is", "were", "was", "have", "has", "had", "that", "which", "who", "being", "with"})
            if (word_at(s, k, w)) return true;
        return false;
    };
    for (std::size_t t = 0; t < s.n; ++t) {
        if (!whole_number_at(s, t) || !(s.tokens[t].value >= 2)) continue;
        // "a committee of 15 has 9 women", "of our 200 invoices 14 are wrong":
        // after "of" the things were named before the number, or the part
        // follows the things with no comma.
        const bool after_of = (t > 0 && word_at(s, t - 1, "of")) ||
                              (t > 1 && word_at(s, t - 2, "of") &&
                               (word_at(s, t - 1, "our") || word_at(s, t - 1, "the") || word_at(s, t - 1, "my") ||
                                word_at(s, t - 1, "these") || word_at(s, t - 1, "its") || word_at(s, t - 1, "their")));
        std::size_t j = after_of ? past_bracketed_aside(s, t + 1) : t + 1, words = 0;
        while (j < s.n && words < 4 && (is_word(s.tokens[j]) || s.tokens[j].text == "-") && !holding(j)) ++j, ++words;
        if ((words == 0 && !(after_of && holding(j))) || j >= s.n) continue;
        if (s.tokens[j].text == ",") ++j;
        else if (after_of && words > 0 && whole_number_at(s, j) && filler(j + 1) && !word_at(s, j + 1, "with")) {
        } else if (!holding(j)) continue;
        if (holding(j)) ++j;
        const std::size_t k = j;
        if (!whole_number_at(s, k) || !(s.tokens[k].value < s.tokens[t].value)) continue;
        std::size_t w = k + 1;
        while (w < s.n && filler(w)) ++w;
        // "40 bolts, 3 defective": no verb says what the 3 are, unless the
        // question says the draw is made without putting back ("crate of 45
        // relays, 7 faulty, pick 10 without replacement", "of the 48 heifers,
        // 7 carry the gene"): then the 3 can only be the population's part.
        const bool drawn_without_putting_back = says_drawn_without_putting_back(s);
        if (w == k + 1 && !holding(k - 1) && !drawn_without_putting_back) return;
        if (w >= s.n || !is_word(s.tokens[w]) || is_stop_word(s.tokens[w].lower)) return;
        const std::string part = normalize_word(s.tokens[w].lower);
        for (std::size_t a = w + 1; a + 1 < s.n && a <= w + 2; ++a)
            if (word_at(s, a, "and") && s.tokens[a + 1].kind == QuestionTokenKind::Number) return;
        // "7 carry ... 2 are carriers": the verb and its doer share their stem.
        auto same_part = [&](const std::string& other) {
            if (other == part) return true;
            if (!drawn_without_putting_back || char_count(part) < 5 || char_count(other) < 5) return false;
            return part.compare(0, 4, other, 0, 4) == 0;
        };
        bool again = false;
        for (std::size_t a = w + 1; a < s.n; ++a)
            again = again || (is_word(s.tokens[a]) && same_part(normalize_word(s.tokens[a].lower)));
        if (!again) return;
        place_number(s, *size, t, s.tokens[t].value, true);
        place_number(s, *successes, k, s.tokens[k].value, true);
        s.used[t] = s.used[k] = true;
        return;
    }
}

// "a pond has 50 fish of which 10 are tagged", "200 fish, of which 40 are
// tagged", "a class of 30, of whom 18 are girls": the whole number before
// "of which" or "of whom" is the population, the one after it the successes.
void read_population_of_which(ReadState& s) {
    const ProcedureInput* size = only_input_with(s, {"population size"});
    const ProcedureInput* successes = only_input_with(s, {"successes in the population"});
    if (!size || !successes || size == successes || s.placed.contains(size->symbol) ||
        s.placed.contains(successes->symbol))
        return;
    for (std::size_t i = 0; i + 3 < s.n; ++i) {
        if (!word_at(s, i, "of") || !(word_at(s, i + 1, "which") || word_at(s, i + 1, "whom"))) continue;
        const std::size_t k = i + 2;
        // "fifty bulbs of which six": numbers in words from two up, not "one of which".
        if (!whole_number_at(s, k) || (s.spelled[k] && s.tokens[k].value < 2)) continue;
        // The population: a whole number at most three words and a comma before.
        std::size_t j = i, words = 0;
        if (j > 0 && s.tokens[j - 1].text == ",") --j;
        while (j > 0 && words < 3 && is_word(s.tokens[j - 1]) && !is_stop_word(s.tokens[j - 1].lower)) --j, ++words;
        if (j == 0 || !whole_number_at(s, j - 1) || (s.spelled[j - 1] && s.tokens[j - 1].value < 2)) return;
        const std::size_t t = j - 1;
        const double N = s.tokens[t].value, K = s.tokens[k].value;
        if (!(K < N)) return;
        place_number(s, *size, t, N, true);
        place_number(s, *successes, k, K, true);
        s.used[t] = s.used[k] = true;
        return;
    }
}

// "a 5-card hand from a standard 52-card deck ... exactly 2 aces": a deck
// of 52 playing cards holds 4 of each rank, 13 of each suit, 26 of each
// colour and 12 face cards; the successes are those the question counts.
void read_deck_of_cards(ReadState& s) {
    const ProcedureInput* size = only_input_with(s, {"population size"});
    const ProcedureInput* successes = only_input_with(s, {"successes in the population"});
    if (!size || !successes || size == successes || s.placed.contains(size->symbol) ||
        s.placed.contains(successes->symbol))
        return;
    std::optional<std::size_t> deck;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || s.tokens[i].value != 52) continue;
        std::size_t j = i + 1;
        if (j < s.n && s.tokens[j].text == "-") ++j;
        if (word_at(s, j, "card") || word_at(s, j, "cards") || word_at(s, j, "card-deck") ||
            (word_at(s, j, "deck") && i + 1 == j))
            deck = i;
    }
    if (!deck) return;
    struct Kind {
        std::string_view word;
        double count;
    };
    static constexpr Kind kKinds[] = {{"ace", 4},    {"aces", 4},     {"king", 4},     {"kings", 4},    {"queen", 4},
                                      {"queens", 4}, {"jack", 4},     {"jacks", 4},    {"heart", 13},   {"hearts", 13},
                                      {"spade", 13}, {"spades", 13},  {"diamond", 13}, {"diamonds", 13}, {"club", 13},
                                      {"clubs", 13}};
    std::optional<double> K;
    std::string kind;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        std::optional<double> here;
        std::string_view word = s.tokens[i].lower;
        for (const Kind& k : kKinds)
            if (word == k.word) here = k.count;
        if ((word_at(s, i, "red") || word_at(s, i, "black")) && (word_at(s, i + 1, "card") || word_at(s, i + 1, "cards")))
            here = 26;
        if (word_at(s, i, "face") && (word_at(s, i + 1, "card") || word_at(s, i + 1, "cards"))) here = 12;
        if (!here) continue;
        if (word.ends_with("s")) word.remove_suffix(1);
        // Two kinds counted ("aces or kings") are not guessed between.
        if (K && kind != word) return;
        K = here;
        kind = std::string(word);
    }
    if (!K) return;
    place_number(s, *size, *deck, 52, true);
    place_number(s, *successes, *deck, *K, false);
    s.used[*deck] = true;
    // "a 5-card hand": the cards drawn.
    const ProcedureInput* draws = only_input_with(s, {"number of draws"});
    if (!draws || s.placed.contains(draws->symbol)) return;
    for (std::size_t i = 0; i + 3 < s.n; ++i)
        if (whole_number_at(s, i) && s.tokens[i + 1].text == "-" && word_at(s, i + 2, "card") && word_at(s, i + 3, "hand") &&
            s.tokens[i].value >= 1 && s.tokens[i].value < 52) {
            place_number(s, *draws, i, s.tokens[i].value, true);
            s.used[i] = true;
            return;
        }
}

// "The lower and upper limits are 9.5 and 10.5 respectively", "mean and
// standard deviation 170 and 8, respectively": the names before the values
// say, in order, which input each value goes to. Each name must point to one
// open input alone, else nothing is placed.
void read_respective_values(ReadState& s) {
    for (std::size_t r = 1; r < s.n; ++r) {
        if (!word_at(s, r, "respectively")) continue;
        std::size_t j = r;
        if (s.tokens[j - 1].text == ",") --j;
        // "1200 and 150 hours respectively": a unit after the last value.
        if (j >= 2 && is_word(s.tokens[j - 1]) && !is_stop_word(s.tokens[j - 1].lower) && free_number_at(s, j - 2)) --j;
        // the values, read backwards: numbers parted by "," or "and"
        std::vector<std::size_t> values;
        while (j > 0 && free_number_at(s, j - 1) && percent_mark(s, j - 1) == 0) {
            values.insert(values.begin(), j - 1);
            j -= 1;
            if (j > 0 && word_at(s, j - 1, "and")) --j;
            if (j > 0 && s.tokens[j - 1].text == ",") --j;
            if (j == 0 || !free_number_at(s, j - 1)) break;
        }
        if (values.size() < 2) continue;
        j = values.front();
        static constexpr std::string_view kLinks[] = {"are", "is", "were", "was", "of", "be", "at", "equal"};
        while (j > 0 && (s.tokens[j - 1].text == "=" || s.tokens[j - 1].text == ":" ||
                         (is_word(s.tokens[j - 1]) &&
                          std::find(std::begin(kLinks), std::end(kLinks), s.tokens[j - 1].lower) != std::end(kLinks))))
            --j;
        // the names, read backwards up to anything that is no word, "," or "and"
        std::vector<std::vector<std::string>> names(1);
        std::size_t k = j;
        while (k > 0 && j - k < 12 &&
               (is_word(s.tokens[k - 1]) || s.tokens[k - 1].text == "," || s.tokens[k - 1].text == "(" ||
                s.tokens[k - 1].text == ")")) {
            const QuestionToken& t = s.tokens[k - 1];
            --k;
            // "limits (lower and upper) are": brackets around the names part nothing.
            if (t.text == "(" || t.text == ")") continue;
            if (t.text == "," || t.lower == "and") {
                if (!names.front().empty()) names.insert(names.begin(), std::vector<std::string>{});
                continue;
            }
            if (is_stop_word(t.lower)) {
                if (names.size() >= values.size()) break;
                continue;
            }
            if (names.size() >= values.size() && !names.front().empty() && names.size() > 1) break;
            names.front().insert(names.front().begin(), normalize_word(without_apostrophes(t.lower)));
        }
        if (!names.empty() && names.front().empty()) names.erase(names.begin());
        if (names.size() != values.size()) return;
        const std::vector<const ProcedureInput*> open = unfilled_number_inputs(s.procedure.inputs, s.placed);
        std::vector<const ProcedureInput*> to;
        for (const auto& name : names) {
            std::vector<const ProcedureInput*> fit;
            for (const ProcedureInput* in : open) {
                const WordSet w = input_words(*in);
                if (w.contains(name.front())) fit.push_back(in);
            }
            if (fit.size() > 1)
                std::erase_if(fit, [&](const ProcedureInput* in) {
                    const WordSet w = input_words(*in);
                    return !std::all_of(name.begin(), name.end(), [&](const std::string& x) { return w.contains(x); });
                });
            if (fit.size() != 1 || std::find(to.begin(), to.end(), fit[0]) != to.end()) return;
            to.push_back(fit[0]);
        }
        for (std::size_t v = 0; v < values.size(); ++v) {
            const double x = s.tokens[values[v]].value;
            if (to[v]->type == "integer" && x != std::trunc(x)) return;
            if (input_is_dimensional(s.model, *to[v])) return;
        }
        for (std::size_t v = 0; v < values.size(); ++v) {
            place_number(s, *to[v], values[v], s.tokens[values[v]].value, true);
            s.used[values[v]] = true;
        }
        return;
    }
}

// A population written as its two parts ("7 red and 13 green balls", "6
// women and 9 men"): its size is their sum, and the successes are the part
// whose word the question says again ("exactly 2 are red"); when it says
// both or neither, which part is meant is left open.
void read_population_parts(ReadState& s) {
    const ProcedureInput* size = only_input_with(s, {"population size"});
    const ProcedureInput* successes = only_input_with(s, {"successes in the population"});
    if (!size || !successes || size == successes) return;
    auto first_word = [&](std::size_t i) -> std::string {
        return i < s.n && is_word(s.tokens[i]) ? normalize_word(without_apostrophes(s.tokens[i].lower)) : std::string();
    };
    // "10 are boys and 15 are girls": a verb of being before a part's word.
    auto past_being = [&](std::size_t k) {
        return word_at(s, k, "are") || word_at(s, k, "is") || word_at(s, k, "were") || word_at(s, k, "was") ? k + 1 : k;
    };
    for (std::size_t i = 0; i + 4 < s.n; ++i) {
        if (!whole_number_at(s, i) || s.spelled[i]) continue;
        std::size_t a = i + 1;
        const std::size_t last = past_being(i + 1) + 1;
        while (a < s.n && a <= last && is_word(s.tokens[a]) && !word_at(s, a, "and")) ++a;
        if (a == i + 1 || !word_at(s, a, "and") || !whole_number_at(s, a + 1) || s.spelled[a + 1]) continue;
        const std::size_t j = a + 1;
        const std::string w1 = first_word(past_being(i + 1)), w2 = first_word(past_being(j + 1));
        if (w1.empty() || w2.empty() || w1 == w2 || is_stop_word(w1) || is_stop_word(w2)) return;
        std::size_t end = j + 1;
        while (end < s.n && end <= past_being(j + 1) + 1 && is_word(s.tokens[end])) ++end;
        bool said1 = false, said2 = false;
        for (std::size_t k = end; k < s.n; ++k) {
            const std::string w = first_word(k);
            said1 = said1 || w == w1;
            said2 = said2 || w == w2;
        }
        if (said1 == said2) return;
        const double A = s.tokens[i].value, B = s.tokens[j].value;
        place_number(s, *size, i, A + B, false);
        place_number(s, *successes, said1 ? i : j, said1 ? A : B, true);
        s.used[i] = s.used[j] = true;
        return;
    }
}

// "If 5 are drawn", "four chips are taken": the number of draws written
// before a verb of drawing.
void read_passive_draws(ReadState& s) {
    const ProcedureInput* draws = only_input_with(s, {"number of draws"});
    if (!draws) return;
    static constexpr std::string_view kDrawn[] = {"drawn", "chosen", "selected", "picked", "taken",
                                                  "sampled", "caught", "dealt", "removed"};
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!whole_number_at(s, i) || !(s.tokens[i].value >= 1)) continue;
        for (std::size_t j = i + 1; j < s.n && j <= i + 3 && is_word(s.tokens[j]); ++j) {
            if (std::find(std::begin(kDrawn), std::end(kDrawn), s.tokens[j].lower) == std::end(kDrawn)) continue;
            place_number(s, *draws, i, s.tokens[i].value, true);
            s.used[i] = true;
            return;
        }
    }
}

// "Z is a standard normal variable", "for the standard normal curve": the
// family's standard member has mean 0 and standard deviation 1. Only where
// neither is read and the capability's name is of that family (its words are
// the model's), so "mean 100, sd 15 ... convert to standard normal" keeps its own.
void read_standard_member_of_family(ReadState& s) {
    const ProcedureInput* mu = only_input_with(s, {"the mean"});
    const ProcedureInput* sigma = only_input_with(s, {"the standard deviation"});
    if (!mu || !sigma || mu == sigma || s.placed.contains(mu->symbol) || s.placed.contains(sigma->symbol)) return;
    const std::vector<std::string> name = content_words(s.procedure.name);
    const auto family_word = [&](std::string_view w) { return s.model.pack.lexicon.has("normal_named", w); };
    if (std::none_of(name.begin(), name.end(), [&](const std::string& w) { return family_word(w); })) return;
    bool said = false;
    for (std::size_t i = 0; i + 1 < s.n && !said; ++i)
        said = (word_at(s, i, "standard") || word_at(s, i, "std") || word_at(s, i, "standardised") ||
                word_at(s, i, "standardized")) &&
               is_word(s.tokens[i + 1]) && family_word(s.tokens[i + 1].lower);
    if (!said) return;
    s.place(mu->symbol, InputValue::real(0.0));
    s.place(sigma->symbol, InputValue::real(1.0));
}

}  // namespace reader

}  // namespace qv
