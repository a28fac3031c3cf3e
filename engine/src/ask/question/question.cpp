// Reading one question against one capability: the order of the readers
// and checks, and the last mends of spelled numbers and slipped labels.
//
// How values are proposed and how two rules are decided. Each rule of the
// order runs once. A rule offers a value for an input through
// ReadState::place or a place_* primitive, which record the rule's name.
// Every offer is a candidate, and one resolver (question/resolver.cpp, where
// the score is told) decides which candidate an input holds: a candidate
// for a held input takes it over only when it scores higher, by the evidence
// it stands on (notation or an assignment, the input's own words, a number
// read by its place alone, a value proposed early), then by earliness. A
// candidate that loses leaves its numbers unread for the rules after it.
// - Most rules still read only inputs still open, so of two rules that read
//   an input from the same evidence the earlier one usually stands;
// - a rule that must run early for some capabilities but should yield to
//   the rules after it for others proposes its value (ReadState::propose):
//   settle_proposals offers it after the phrases as proposed evidence, which
//   any value placed since outscores, and drops it when its number was read;
// - a root taken from the notation ("H0: σ² = 25") outscores one taken
//   again from the words;
// - the free numbers count every number they leave as unread; a rule after
//   them that reads or sets aside one of those numbers takes it off the count.
// With QV_ASK_DEBUG=1 the trace prints, under each reading, the candidates
// that lost and the holder each lost to, with both scores.
#include "ask/question/cell_notation.h"
#include "ask/question/stated_sums.h"
#include "ask/question/reader.h"
#include "ask/tokens_memo.h"

namespace qv {

namespace reader {

void keep_percent_measures(ReadState& s);  // percent_measures.cpp
void check_power_asked(ReadState& s);      // power_asked.cpp
void check_spread_compared(ReadState& s);  // spread_asked.cpp
void check_second_bound_unsaid(ReadState& s);  // second_bound.cpp
void check_written_side(ReadState& s);  // sides_and_choices.cpp
void settle_own_list_first(ReadState& s);  // response_lists.cpp
void settle_lettered_lists(ReadState& s);  // response_lists.cpp

// "r = 0.45 ... between two survey items", "the correlation between age and
// recovery time was 0.29": a value from -1 to 1 stated as what a correlation
// is, was or equals is the sample correlation.
void read_stated_correlation(ReadState& s) {
    const ProcedureInput* r = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"correlation coefficient"}); });
    if (!r) return;
    std::optional<std::size_t> found;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!free_number_at(s, i) || s.spelled[i] || percent_mark(s, i) > 0) continue;
        const double x = s.tokens[i].value;
        if (!(x >= -1 && x <= 1) || x == 0) continue;
        const std::string& before = s.tokens[i - 1].lower;
        if (before != "is" && before != "was" && before != "of" && before != "=" && before != "equals" &&
            before != "be" && before != ":")
            continue;
        bool named = false;
        for (std::size_t k = i - 1, steps = 0; k-- > 0 && steps < 10 && !named; ++steps) {
            if (sentence_end(s.tokens[k])) break;
            const std::string& w = s.tokens[k].lower;
            // "at a significance level of 0.05" is no correlation.
            if (w == "level" || w == "alpha" || w == "α" || w == "significance") break;
            named = is_word(s.tokens[k]) && names_correlation(w);
        }
        if (!named) continue;
        if (found) return;
        found = i;
    }
    place_found(s, *r, found);
}

// "greater than zero", "less than 0": a test with no input for its null
// value compares with the usual zero, so a zero a side is stated against is
// that null and no estimate.
void set_aside_one_sided_null_zero(ReadState& s) {
    if (!has_alternative_choice(s.procedure)) return;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (is_scalar_type(in.type) && meaning_has(in, {"hypothes", "null"})) return;
    for (std::size_t i = 2; i < s.n; ++i) {
        if (!free_number_at(s, i) || s.tokens[i].value != 0.0) continue;
        const bool compared = is_word(s.tokens[i - 2]) && (s.model.pack.lexicon.has("comparative", s.tokens[i - 2].lower) ||
                                                          word_at(s, i - 2, "below") || word_at(s, i - 2, "above"));
        const bool side = (word_at(s, i - 1, "than") && compared) ||
                          word_at(s, i - 1, "below") || word_at(s, i - 1, "above");
        if (side) s.used[i] = true;
    }
}

// "What does the least-squares line predict?": a prediction asked of the
// same data that a sibling takes with a point to predict at is not this
// capability's answer; "predicting weight from length" only names the model.
void check_prediction_asked(ReadState& s) {
    const Procedure& p = s.procedure;
    auto predicts = [](std::string_view w) {
        return w == "predict" || w == "predicts" || w == "predicted" || w == "prediction" || w == "predictions" ||
               w == "forecast" || w == "forecasts";
    };
    auto own_word = [&](std::string_view w) {
        for (const std::string& k : p.keywords)
            if (lower_text(k).find(w) != std::string::npos) return true;
        return lower_text(p.name).find(w) != std::string::npos;
    };
    if (own_word("predict") || own_word("forecast")) return;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n && !at; ++i)
        if (is_word(s.tokens[i]) && predicts(s.tokens[i].lower)) at = i;
    // "What price for a 6-year-old car?": a question for the value at one
    // number asks for a prediction too.
    bool at_number = false;
    std::size_t lists = 0;
    for (const ProcedureInput& in : p.inputs)
        if (in.type == "vector" && s.placed.contains(in.symbol)) ++lists;
    for (std::size_t i = 1; i < s.n && !at && lists >= 2; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || s.spelled[i] || percent_mark(s, i) > 0)
            continue;
        if (s.tokens[i - 1].text == "/" || s.tokens[i - 1].text == "=" || counts_the_pairs(s, i)) continue;
        if (asks_value_at_number(s, i)) at = i, at_number = true;
    }
    if (!at) return;
    for (std::size_t k = *at + 1; k < s.n && k <= *at + 5 && !at_number; ++k) {
        if (sentence_end(s.tokens[k])) break;
        if (word_at(s, k, "from") || word_at(s, k, "using")) return;
    }
    // Only where a sibling takes this capability's data and a point to predict at.
    for (const Procedure& sib : s.model.pack.procedures) {
        if (sib.key == p.key) continue;
        const bool point = std::any_of(sib.inputs.begin(), sib.inputs.end(),
                                       [](const ProcedureInput& in) { return meaning_has(in, {"value to predict at"}); });
        if (!point) continue;
        const bool covers = std::all_of(p.inputs.begin(), p.inputs.end(), [&](const ProcedureInput& in) {
            return std::any_of(sib.inputs.begin(), sib.inputs.end(), [&](const ProcedureInput& o) {
                return o.symbol == in.symbol && o.type == in.type;
            });
        });
        if (!covers) continue;
        s.doubt(fill2("the question asks for a prediction ('{}'), which {} gives", s.tokens[*at].text, sib.name));
        return;
    }
}

// "point five one point five and point eight": after a number said without
// its zero, the digit before the next "point" may end this number or begin
// the next (0.51, 0.5 or 0.5, 1.5). Said of chances or reliabilities, which
// stay below 1, it ends this one; of other values the split is a guess.
void doubt_uncertain_decimal_split(ReadState& s) {
    auto digit = [&](std::size_t k) {
        if (k >= s.n || !is_word(s.tokens[k])) return false;
        const auto v = number_word_value(s.tokens[k].lower);
        return s.tokens[k].lower == "oh" || (v && *v <= 9);
    };
    auto number_word = [&](std::size_t k) {
        return k < s.n && is_word(s.tokens[k]) && (number_word_value(s.tokens[k].lower) || s.tokens[k].lower == "oh");
    };
    for (std::size_t k = 0; k + 3 < s.n; ++k) {
        if (!word_at(s, k, "point") || (k > 0 && number_word(k - 1)) || !digit(k + 1) || !digit(k + 2)) continue;
        std::size_t j = k + 2;
        while (digit(j + 1)) ++j;
        if (!word_at(s, j + 1, "point") || !s.used[j]) continue;
        for (const ProcedureInput& in : s.procedure.inputs)
            if (in.type == "vector" && s.placed.contains(in.symbol) &&
                meaning_has(in, {"probabilit", "reliabilit", "proportion"}))
                return;
        std::string said;
        for (std::size_t w = k; w <= j + 2 && w < s.n; ++w) said += (said.empty() ? "" : " ") + s.tokens[w].text;
        s.doubt(fill("where one number said aloud ends and the next begins is not certain ('{}')", said));
        return;
    }
}

// A number said in several words was read as one token: what was used or
// spelled, and the table's words, go back to the words as written.
void to_written_places(ReadState& s, const std::vector<std::size_t>& origin) {
    std::vector<bool> used(s.tokens.size(), false), spelled(s.tokens.size(), false);
    std::vector<ReadState::Taken> taken_by(s.taken_by.empty() ? 0 : s.tokens.size());
    for (std::size_t j = 0; j < s.n; ++j) {
        const std::size_t end = j + 1 < s.n ? origin[j + 1] : s.tokens.size();
        for (std::size_t k = origin[j]; k < end; ++k) {
            used[k] = s.used[j];
            spelled[k] = s.spelled[j];
            if (j < s.taken_by.size()) taken_by[k] = s.taken_by[j];
        }
    }
    s.taken_by = std::move(taken_by);
    for (std::size_t& k : s.reading.table_tokens) k = origin[k];
    s.used = std::move(used);
    s.spelled = std::move(spelled);
    s.n = s.tokens.size();
}

}  // namespace reader

// Whether a verb of working follows within the clause at i ("8 of the 10
// lamps work", "3 of them are running").
bool parts_said_to_work(const ReadState& s, std::size_t i) {
    static constexpr std::string_view kWork[] = {"work", "works", "working", "function", "functions", "functioning",
                                                 "operate", "operates", "operating", "operational", "running", "run"};
    for (std::size_t k = i; k < s.n && k <= i + 8; ++k) {
        if (sentence_end(s.tokens[k]) || s.tokens[k].text == ",") return false;
        if (is_word(s.tokens[k]) &&
            std::find(std::begin(kWork), std::end(kWork), s.tokens[k].lower) != std::end(kWork))
            return true;
    }
    return false;
}

// "stays up while at least 4 of them are alive", "safe as long as at least
// 7 hold": a count of parts set as the condition for a whole to keep
// working tells a k-out-of-n system, not a count of successes asked about.
void check_count_as_condition_of_whole(ReadState& s) {
    const bool counts_successes = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& in) {
        return in.type == "integer" && lower_text(in.meaning) == "number of successes";
    });
    if (!counts_successes) return;
    for (std::size_t i = 1; i + 1 < s.n; ++i) {
        if (!word_at(s, i, "at") || !word_at(s, i + 1, "least")) continue;
        const bool as_long_as = i >= 3 && word_at(s, i - 1, "as") && word_at(s, i - 2, "long") &&
                                (word_at(s, i - 3, "as") || word_at(s, i - 3, "so"));
        std::string cue;
        for (std::string_view w : {"while", "provided", "needs", "need", "requires", "require"})
            if (word_at(s, i - 1, w)) cue = std::string(w);
        if (as_long_as) cue = "as long as";
        // "lit if at least 8 of the 10 lamps work": "if" sets a condition of
        // the whole only when the parts counted are said to work.
        if (cue.empty() && (word_at(s, i - 1, "if") || word_at(s, i - 1, "when")) && parts_said_to_work(s, i + 2))
            cue = s.tokens[i - 1].lower;
        if (cue.empty()) continue;
        s.doubt(fill("the count after '{}' is the condition for a whole system to work, as in a k-out-of-n system", cue));
        return;
    }
}

// "ad spend in thousands was 2, 4, 6 ... predict for seven thousand": where
// the values are said to be in thousands and none is written at full size,
// an amount said "N thousand" is N of those thousands, as the values are.
void rescale_spelled_thousands(Tokens written, std::vector<QuestionToken>& merged, const std::vector<bool>& spelled,
                               const std::vector<std::size_t>& origin) {
    bool in_thousands = false;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const QuestionToken& t = written[i];
        if (t.kind == QuestionTokenKind::Number && std::abs(t.value) >= 1000.0) return;
        if (t.kind != QuestionTokenKind::Word) continue;
        const bool opens = i > 0 && written[i - 1].text == "(";
        if ((t.lower == "thousands" && ((i > 0 && written[i - 1].lower == "in") || opens)) ||
            (t.lower == "thousand" && opens))
            in_thousands = true;
    }
    if (!in_thousands) return;
    for (std::size_t i = 0; i < merged.size() && i < spelled.size(); ++i) {
        QuestionToken& t = merged[i];
        if (!spelled[i] || t.kind != QuestionTokenKind::Number || t.value < 1000.0 || std::fmod(t.value, 1000.0) != 0.0)
            continue;
        // The last word the number was said with.
        const std::size_t end = i + 1 < origin.size() ? origin[i + 1] : written.size();
        if (end == 0 || end > written.size() || written[end - 1].lower != "thousand") continue;
        t.value /= 1000.0;
        t.text = t.lower = shortest_text(t.value);
    }
}

// "fourteen minus three nine twenty two": inside a list said in words,
// "minus" (or "negative") before a number said in words is its sign, not a
// subtraction or a break between two lists. Only inside a run of at least
// four numbers said in words, so "ten minus three" stays as written. The
// last number of a list said aloud often comes after "and", and "then"
// parts its numbers as a comma does ("minus three then two then minus
// four"). A run whose first number is signed has no number before it to
// take from, so every number of it may be signed ("minus eighteen minus
// twenty minus nineteen minus seventeen").
void sign_spelled_negatives(std::vector<QuestionToken>& merged, std::vector<bool>& spelled,
                            std::vector<std::size_t>& origin) {
    if (merged.size() != spelled.size() || merged.size() != origin.size()) return;
    // "minus one point five" said with its decimals was signed as it was read.
    auto spelled_number = [&](std::size_t k) {
        return k < merged.size() && merged[k].kind == QuestionTokenKind::Number &&
               (spelled[k] || (merged[k].value < 0.0 && merged[k].value != std::floor(merged[k].value)));
    };
    auto sign_word = [&](std::size_t k) {
        return k < merged.size() && merged[k].kind == QuestionTokenKind::Word &&
               (merged[k].lower == "minus" || merged[k].lower == "negative");
    };
    auto comma = [&](std::size_t k) { return k < merged.size() && merged[k].text == ","; };
    auto and_word = [&](std::size_t k) {
        return k < merged.size() && merged[k].kind == QuestionTokenKind::Word && (merged[k].lower == "and" || merged[k].lower == "then");
    };
    std::vector<bool> negate(merged.size(), false);
    std::size_t i = 0;
    while (i < merged.size()) {
        // A run: numbers said in words, each perhaps after a sign word,
        // perhaps parted by commas.
        std::size_t k = i, count = 0, signs = 0;
        std::vector<std::size_t> signed_at;
        while (k < merged.size()) {
            std::size_t j = k;
            if (count > 0 && comma(j)) ++j;
            if (count > 0 && and_word(j)) ++j;
            const bool sign = sign_word(j);
            if (sign) ++j;
            if (!spelled_number(j)) break;
            if (sign) signed_at.push_back(j - 1);
            ++count;
            k = j + 1;
        }
        signs = signed_at.size();
        const bool opens_signed = signs > 0 && signed_at.front() == i;
        if (count >= 4 && signs > 0 && (signs < count || opens_signed))
            for (std::size_t at : signed_at) negate[at] = true;
        i = count > 0 ? k : i + 1;
    }
    if (std::none_of(negate.begin(), negate.end(), [](bool b) { return b; })) return;
    std::vector<QuestionToken> out;
    std::vector<bool> out_spelled;
    std::vector<std::size_t> out_origin;
    for (std::size_t k = 0; k < merged.size(); ++k) {
        if (negate[k]) {
            QuestionToken t = merged[k + 1];
            t.value = -t.value;
            t.text = t.lower = shortest_text(t.value);
            out.push_back(std::move(t));
            out_spelled.push_back(true);
            out_origin.push_back(origin[k]);
            ++k;
            continue;
        }
        out.push_back(merged[k]);
        out_spelled.push_back(spelled[k]);
        out_origin.push_back(origin[k]);
    }
    merged = std::move(out);
    spelled = std::move(out_spelled);
    origin = std::move(out_origin);
}

// "a 5-card hand from a 52-card deck": with no chance stated, a count may
// land in the chance of success. A chance above 1 was no chance written.
void check_chance_at_most_one(ReadState& s) {
    const ProcedureInput* p = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "number" && meaning_has(in, {"probability of success", "probability of the event on one trial"}))
            p = &in;
    if (!p) return;
    const auto it = s.placed.find(p->symbol);
    if (it == s.placed.end()) return;
    const InputValue& v = it->second;
    const double x = v.is_float() ? v.as_float() : v.is_int() ? static_cast<double>(v.as_int()) : 0.0;
    if (x > 1) s.doubt(p->symbol + " is a chance, but the number read for it is more than 1");
}

// "my first clear view comes on my 4th attempt", "the first six turns up on
// roll number 4": the question asks on which trial the first success comes,
// which a chance of at least one in n trials does not give. "the first 4
// rolls" counts trials and is left alone.
void check_first_success_on_numbered_trial(ReadState& s) {
    auto takes = [&](std::string_view m) {
        return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                           [&](const ProcedureInput& in) { return meaning_has(in, {m}); });
    };
    if (!takes("number of independent trials") || takes("trial number")) return;
    auto ordinal = [&](std::size_t k) {
        if (k >= s.n) return false;
        if (s.tokens[k].kind == QuestionTokenKind::Number) return is_ordinal_suffix(s.tokens, k + 1);
        return is_word(s.tokens[k]) && is_later_ordinal_word(s.tokens[k].lower);
    };
    auto number = [&](std::size_t k) { return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number; };
    // "the first one who buys is the 5th person I see": the first success is
    // a trial told by its number.
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!word_at(s, i, "first")) continue;
        for (std::size_t k = i + 1; k + 2 < s.n && k <= i + 8 && !sentence_end(s.tokens[k]); ++k)
            if (word_among(s, k, {"is", "was", "be"}) && word_at(s, k + 1, "the") && ordinal(k + 2)) {
                s.doubt("the question asks on which trial the first success comes, not whether one comes");
                return;
            }
    }
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!word_at(s, i, "first") || number_or_spelled(s, i + 1)) continue;
        for (std::size_t k = i + 1; k + 1 < s.n && k <= i + 12 && !sentence_end(s.tokens[k]); ++k) {
            if (!(word_at(s, k, "on") || word_at(s, k, "at"))) continue;
            std::size_t j = k + 1;
            while (j < s.n && word_among(s, j, {"the", "my", "your", "his", "her", "their", "our", "exactly", "just"}))
                ++j;
            // "on my 4th attempt", "on roll number 4", "on try 4".
            const bool on_numbered = ordinal(j) ||
                                     (j + 2 < s.n && is_word(s.tokens[j]) && word_among(s, j + 1, {"number", "no"}) &&
                                      number(j + 2 + (s.tokens[j + 2].text == "." ? 1 : 0))) ||
                                     (j + 1 < s.n && word_among(s, j, {"trial", "attempt", "try", "roll", "toss", "flip",
                                                                        "shot", "draw", "day", "call"}) &&
                                      number(j + 1));
            if (!on_numbered) continue;
            s.doubt("the question asks on which trial the first success comes, not whether one comes");
            return;
        }
    }
}

// "Before: 120, 131, 118 ... After: 112, 126, 119": two lists read as the
// rows of a table whose meaning fixes its shape ("2 x 2 table of paired
// counts") are no such table when their lengths differ from it.
void check_fixed_table_shape(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "matrix") continue;
        const std::vector<QuestionToken> m = tokenize_question(in.meaning);
        if (m.size() < 3 || m[0].kind != QuestionTokenKind::Number || m[2].kind != QuestionTokenKind::Number ||
            (m[1].lower != "x" && m[1].text != "*"))
            continue;
        for (const NamedInput& placed : s.reading.inputs) {
            if (placed.symbol != in.symbol) continue;
            const json::Value v = input_value_to_json(placed.value);
            const json::Array* rows = v.if_array();
            if (!rows || rows->empty() || !rows->front().is_array()) continue;
            const std::size_t cols = rows->front().if_array()->size();
            if (static_cast<double>(rows->size()) != m[0].value || static_cast<double>(cols) != m[2].value)
                s.doubt(in.symbol + " takes a " + shortest_text(m[0].value) + " x " + shortest_text(m[2].value) +
                        " table, and the values read form another");
        }
    }
}

// "varience" kept as a keyword for "analysis of variance": a slip of a word
// that names the capability only beside its other words.
bool misspells_a_word_of_a_longer_keyword(const Procedure& p, const std::string& word) {
    for (const std::string& k : p.keywords) {
        const std::vector<std::string> phrase = normalized_phrase(k);
        if (phrase.size() < 2) continue;
        for (const std::string& w : phrase)
            if (w != word && one_edit_apart(w, word)) return true;
    }
    return false;
}

// "Upstream: ...; downstream: ... Is there a difference?": two lists are a
// comparison of two samples, which a paired or a two-sample test answers as
// well as a test of several groups. A test of several groups given two is
// asked about, not chosen, unless the question names it.
void check_two_groups_of_several(ReadState& s) {
    std::size_t groups = 0, placed = 0;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" || !in.meaning.starts_with("group ")) continue;
        ++groups;
        if (s.placed.contains(in.symbol)) ++placed;
    }
    if (groups < 3 || placed != 2) return;
    const SaidWords q = said_words(s);
    // Short name words ("one", "way") are said for other reasons.
    for (const std::string& w : distinctive_word_set(s.procedure.name))
        if (char_count(w) >= 5 && says_name_word(s, q, w)) return;
    for (const std::string& k : s.procedure.keywords) {
        const std::vector<std::string> phrase = normalized_phrase(k);
        if (phrase.size() >= 2 && phrase != normalized_phrase("null hypothesis") && says_phrase(q, phrase)) return;
        if (phrase.size() == 1 && char_count(phrase[0]) >= 5 && q.words.contains(phrase[0]) &&
            !misspells_a_word_of_a_longer_keyword(s.procedure, phrase[0]))
            return;
    }
    s.doubt("two samples are compared, and the question does not say by which test");
}

bool currency_sign_before_number(Tokens t, std::size_t i) {
    if (i + 1 >= t.size() || t[i].kind != QuestionTokenKind::Symbol) return false;
    const std::string& c = t[i].text;
    if (c != "$" && c != "\u00a3" && c != "\u20ac") return false;
    return t[i + 1].kind == QuestionTokenKind::Number && !t[i + 1].space_before;
}

// Single amounts only: a run of amounts ("$10 $20 $30", "£4.20, £3.80")
// is a list, whose readers take the signs as they stand.
bool says_money_amount(Tokens t) {
    bool any = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!currency_sign_before_number(t, i)) continue;
        if (i > 0 && (t[i - 1].kind == QuestionTokenKind::Number || t[i - 1].text == "," || t[i - 1].text == ";"))
            return false;
        if (i + 3 < t.size() && (t[i + 2].text == "," || t[i + 2].text == ";") && currency_sign_before_number(t, i + 3))
            return false;
        any = true;
    }
    return any;
}

namespace {

// The tests of pairs (keyword "paired") with their names' distinctive words,
// in pack order: made once per pack, asked by every capability read.
const std::vector<std::pair<const Procedure*, WordSet>>& tests_of_pairs(const Pack& pack) {
    thread_local const Pack* cached_pack = nullptr;
    thread_local const Procedure* cached_data = nullptr;
    thread_local std::size_t cached_size = 0;
    thread_local std::vector<std::pair<const Procedure*, WordSet>> tests;
    if (cached_pack != &pack || cached_data != pack.procedures.data() || cached_size != pack.procedures.size()) {
        tests.clear();
        for (const Procedure& p : pack.procedures)
            if (std::find(p.keywords.begin(), p.keywords.end(), "paired") != p.keywords.end())
                tests.emplace_back(&p, distinctive_word_set(p.name));
        cached_pack = &pack;
        cached_data = pack.procedures.data();
        cached_size = pack.procedures.size();
    }
    return tests;
}

}  // namespace

// Another test of pairs the question names ("sign test on the weights
// before ... and after ..."), besides this one: its name tells which.
const Procedure* other_test_of_pairs_named(const ReadState& s) {
    const WordSet own = distinctive_word_set(s.procedure.name);
    for (const auto& [p, words] : tests_of_pairs(s.model.pack)) {
        if (p->key == s.procedure.key) continue;
        for (const std::string& w : words)
            if (char_count(w) >= 4 && !own.contains(w) && (s.q.contains(w) || s.qn.contains(w))) return p;
    }
    return nullptr;
}

// Lists measured twice on the same units say "paired" without the word,
// unless the question names another test of pairs: a test of pairs named by
// neither its name nor the word is then doubted.
void read_pairs_unnamed(ReadState& s, Tokens tokens) {
    if (s.q.contains("paired") || !writes_paired_measurements(tokens)) return;
    if (const Procedure* other = other_test_of_pairs_named(s)) {
        if (std::find(s.procedure.keywords.begin(), s.procedure.keywords.end(), "paired") != s.procedure.keywords.end())
            s.doubt("the question names " + other->name + ", another test of pairs");
        return;
    }
    s.q.insert("paired");
    s.qn.insert(normalize_word("paired"));
}

// The word a usual slip in the label of a stated value stands for ("margin
// of eror", "98% confidance"), or null: the value is placed by the word meant.
const char* label_word_slipped(std::string_view w) {
    static constexpr std::pair<std::string_view, const char*> kSlips[] = {
        {"confidance", "confidence"}, {"confidense", "confidence"}, {"confidnce", "confidence"},
        {"confidece", "confidence"},  {"confidene", "confidence"},  {"confidencce", "confidence"},
        {"eror", "error"},            {"errror", "error"},          {"erorr", "error"},
        {"margine", "margin"},        {"margn", "margin"},          {"sampel", "sample"},
        {"sampels", "samples"},       {"proportoin", "proportion"}, {"proprotion", "proportion"},
        {"proporton", "proportion"},  {"porportion", "proportion"}, {"signficance", "significance"},
        {"significanse", "significance"}, {"significence", "significance"}, {"signifcance", "significance"},
        {"significnce", "significance"}, {"powr", "power"},          {"alpah", "alpha"}};
    for (const auto& [slip, word] : kSlips)
        if (w == slip) return word;
    // "significnace", "confidnece": two letters of a long label word swapped.
    static constexpr const char* kLong[] = {"confidence", "significance", "proportion", "margin", "sample", "samples"};
    for (const char* word : kLong) {
        const std::string_view l = word;
        if (w.size() != l.size() || w == l) continue;
        std::size_t first = 0;
        while (w[first] == l[first]) ++first;
        if (first + 1 < w.size() && w[first] == l[first + 1] && w[first + 1] == l[first] &&
            w.substr(first + 2) == l.substr(first + 2))
            return word;
    }
    return nullptr;
}

// The tokens with the usual slips in label words mended; none when no such
// slip is written.
std::vector<QuestionToken> with_label_slips_mended(const Lexicon& lexicon, Tokens tokens) {
    std::vector<QuestionToken> out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i])) continue;
        const char* fixed = label_word_slipped(tokens[i].lower);
        // "chi squared", "chi-squared": the name chi-square as many write it.
        if (const std::string* base = lexicon.base("letter_chi", tokens[i].lower); base && *base != tokens[i].lower)
            fixed = base->c_str();
        if (tokens[i].lower == "squared" && i > 0 && is_word(tokens[i - 1]) &&
            (tokens[i - 1].lower == "chi" || tokens[i - 1].lower == "\u03c7"))
            fixed = "square";
        if (!fixed) continue;
        if (out.empty()) out.assign(tokens.begin(), tokens.end());
        out[i].lower = out[i].text = fixed;
    }
    return out;
}

// "my times three point nine four point two three point seven": three or more
// numbers said in words one after another state the user's values, as
// digits would.
bool says_a_run_of_spelled_values(Tokens tokens) {
    std::size_t run = 0;
    for (const QuestionToken& t : tokens) {
        if (t.kind == QuestionTokenKind::Number) {
            if (++run >= 3) return true;
        } else if (!(t.text == "," || (t.kind == QuestionTokenKind::Word && t.lower == "and"))) {
            run = 0;
        }
    }
    return false;
}

namespace {

// What a rule may change, as it stood before the rule ran.
struct RuleSnapshot {
    std::vector<bool> used;
    std::size_t placings = 0;
    std::unordered_map<std::string, std::string> before;
};

RuleSnapshot rule_snapshot(const ReadState& s) {
    RuleSnapshot snap{s.used, s.placings, {}};
    for (const auto& [symbol, value] : s.placed) snap.before.emplace(symbol, json::write(input_value_to_json(value)));
    return snap;
}

// Puts down to the rule the inputs it changed and the numbers it took.
void credit_rule(ReadState& s, const char* name, const RuleSnapshot& snap) {
    bool placed = false;
    for (const auto& [symbol, value] : s.placed) {
        const auto b = snap.before.find(symbol);
        if (b != snap.before.end() && b->second == json::write(input_value_to_json(value))) continue;
        placed = true;
        const auto by = s.placed_by.find(symbol);
        if (by == s.placed_by.end() || by->second.second <= snap.placings)
            s.placed_by.insert_or_assign(symbol, std::make_pair(name, ++s.placings));
    }
    std::erase_if(s.placed_by, [&](const auto& kv) { return !s.placed.contains(kv.first); });
    s.taken_by.resize(s.used.size());
    for (std::size_t i = 0; i < s.used.size() && i < snap.used.size(); ++i)
        if (s.used[i] && !snap.used[i]) s.taken_by[i] = {name, !placed};
}

// The inputs a notation pass writes straight into the placed inputs (the
// readers of distribution notation and calculator calls take the map, not
// the reading state) become its candidates, so they stand as notation too.
struct DirectWrites {
    std::vector<std::string> before;
    std::size_t offers = 0;
};

DirectWrites direct_writes_from(const ReadState& s) {
    DirectWrites d;
    for (const auto& kv : s.placed) d.before.push_back(kv.first);
    d.offers = s.resolver.offers;
    return d;
}

void adopt_direct_writes(ReadState& s, const char* pass, const DirectWrites& d) {
    for (const auto& kv : s.placed) {
        if (std::find(d.before.begin(), d.before.end(), kv.first) != d.before.end()) continue;
        const Candidate* held = s.resolver.holder(kv.first);
        if (held && held->order > d.offers) continue;  // offered through the resolver in this pass
        s.resolver.hold({kv.first, pass, Evidence::notation, ++s.resolver.offers, {}});
    }
}

// Runs one rule of the order at its pass's evidence. With the trace on, the
// numbers it marks read and the inputs it changes without a placing
// primitive that names a rule (the notation readers, a choice set directly)
// are put down to it; off, it only runs the rule. One plain function for
// every pass: the template below only hands it the rule.
void run_pass(ReadState& s, const char* name, void (*call)(void*), void* rule) {
    s.pass_evidence = pass_evidence_of(name);
    const bool notation = s.pass_evidence == Evidence::notation;
    DirectWrites direct;
    if (notation) direct = direct_writes_from(s);
    if (!s.tracing) {
        call(rule);
    } else {
        const RuleSnapshot snap = rule_snapshot(s);
        call(rule);
        credit_rule(s, name, snap);
    }
    if (notation) adopt_direct_writes(s, name, direct);
    s.pass_evidence = Evidence::words;
}

// Kept small: it is instantiated once per pass.
template <class Run>
void by_rule(ReadState& s, const char* name, Run run) {
    run_pass(s, name, [](void* r) { (*static_cast<Run*>(r))(); }, &run);
}

#define QV_RULE(...) by_rule(s, #__VA_ARGS__, [&] { __VA_ARGS__; })

// The words of a question made ready to read: slips mended, numbers said in
// words written as digits, currency signs taken off; origin maps each back
// to the words as written.
struct PreparedWords {
    std::vector<QuestionToken> mended, with_numbers, unsigned_money;
    std::vector<bool> spelled;
    std::vector<std::size_t> origin;
    bool any_spelled = false;

    // The words the readers read.
    Tokens read(Tokens written) const {
        return !unsigned_money.empty() ? Tokens(unsigned_money) : any_spelled ? Tokens(with_numbers) : written;
    }
};

// Makes the words ready in p; gives the words as written, slips mended.
Tokens prepare_words(const Lexicon& lexicon, Tokens tokens, PreparedWords& p) {
    // "margin of eror", "98% confidance": read as the words meant throughout.
    p.mended = with_label_slips_mended(lexicon, tokens);
    if (!p.mended.empty()) tokens = Tokens(p.mended);
    // "1.2k, 1.5k": thousands written short are read at full size throughout.
    if (std::vector<QuestionToken> full = with_thousands_written_short(lexicon, tokens); !full.empty()) {
        p.mended = std::move(full);
        tokens = Tokens(p.mended);
    }
    p.spelled.assign(tokens.size(), false);
    p.origin.resize(tokens.size());
    for (std::size_t i = 0; i < p.origin.size(); ++i) p.origin[i] = i;
    p.with_numbers = with_spelled_numbers(tokens, p.spelled, p.origin);
    rescale_spelled_thousands(tokens, p.with_numbers, p.spelled, p.origin);
    if (!p.with_numbers.empty()) sign_spelled_negatives(p.with_numbers, p.spelled, p.origin);
    // Most questions write no count in words: they are read as they stand.
    // ("95 percent" said in words is read as digits, not flagged as spelled.)
    p.any_spelled = !p.with_numbers.empty();
    // "falls below $43", "a mean of £46.20": a currency sign glued to a
    // number stands between the number and the words that place it; the
    // number is read without it.
    if (says_money_amount(p.any_spelled ? Tokens(p.with_numbers) : tokens)) {
        const Tokens from = p.any_spelled ? Tokens(p.with_numbers) : tokens;
        std::vector<std::size_t> kept_origin;
        std::vector<bool> kept_spelled;
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (currency_sign_before_number(from, i)) continue;
            p.unsigned_money.push_back(from[i]);
            kept_origin.push_back(p.origin[i]);
            kept_spelled.push_back(i < p.spelled.size() && p.spelled[i]);
        }
        p.origin = std::move(kept_origin);
        p.spelled = std::move(kept_spelled);
    }
    return tokens;
}

// "fifty eight out of two hundred", "more than sixty two": a number said in
// two words or more is a value stated, as its digits would be; a lone word
// ("the two groups") is not.
bool says_a_number_in_several_words(const std::vector<bool>& spelled, const std::vector<std::size_t>& origin,
                                    std::size_t written) {
    for (std::size_t i = 0; i < spelled.size() && i < origin.size(); ++i) {
        const std::size_t end = i + 1 < origin.size() ? origin[i + 1] : written;
        if (spelled[i] && end >= origin[i] + 2) return true;
    }
    return false;
}

// What the question states as a whole, noted before any value is read.
void note_what_is_stated(ReadState& s, Tokens tokens, const PreparedWords& words) {
    const bool any_spelled = words.any_spelled;
    s.reading.key = s.procedure.key;
    for (const auto& [name, kind] : s.model.pack.kinds)
        if (!is_dimensionless(kind.dim)) s.units_descriptive = false;
    s.states_values = std::any_of(tokens.begin(), tokens.end(), [](const QuestionToken& t) {
        return t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List;
    });
    if (!s.states_values && any_spelled)
        s.states_values = says_a_run_of_spelled_values(s.tokens) ||
                          says_a_number_in_several_words(s.spelled, words.origin, tokens.size());
    s.q = to_set(question_words(tokens));
    s.qn = s.q;
    for (const std::string& w : s.q) s.qn.insert(normalize_word(w));
}

// Values that only name things (labels, codes, faces, distances raced) are
// set aside before any is placed.
void read_names_and_set_asides(ReadState& s, Tokens tokens) {
    QV_RULE(read_pairs_unnamed(s, tokens));
    QV_RULE(read_name_numbers(s));
    QV_RULE(set_aside_digit_name_words(s));
    QV_RULE(set_aside_code_numbers(s));
    QV_RULE(set_aside_count_of_groups(s));
    QV_RULE(set_aside_counts_of_deviations(s));
    QV_RULE(set_aside_die_faces(s));
    QV_RULE(set_aside_thousands_notes(s, tokens));
    QV_RULE(set_aside_marked_labels(s));
    QV_RULE(set_aside_value_an_interval_is_checked_against(s));
    QV_RULE(set_aside_formula_and_setting_numbers(s));
    QV_RULE(set_aside_index_notation(s));
    QV_RULE(set_aside_constants_of_the_method(s));
    QV_RULE(set_aside_claimed_numbers(s));
    QV_RULE(set_aside_benchmark_of_result(s));
    QV_RULE(set_aside_named_labels(s));
    QV_RULE(set_aside_setting_labels(s));
    QV_RULE(set_aside_identity_numbers(s));
    QV_RULE(set_aside_distance_naming_event(s));
    QV_RULE(set_aside_distance_raced(s));
    QV_RULE(set_aside_race_distance_label(s));
    QV_RULE(set_aside_round_the_clock(s));
    QV_RULE(set_aside_listed_group_names(s));
    QV_RULE(set_aside_labels_of_numbered_symbols(s));
    QV_RULE(set_aside_thresholds_of_counted_events(s));
}

// Notation, named parameters, levels and stated chances.
void read_notation_levels_and_chances(ReadState& s) {
    QV_RULE(read_critical_notation(s));
    QV_RULE(read_share_in_each_tail(s));
    QV_RULE(read_freedom_from_two_sample_sizes(s));
    QV_RULE(set_aside_tested_values_of_critical_value(s));
    QV_RULE(read_equal_group_sizes(s));
    QV_RULE(read_period_restated_in_units(s));
    QV_RULE(read_named_parameters(s));
    QV_RULE(read_failure_rate_per_stretch(s));
    QV_RULE(read_design_notation(s));
    QV_RULE(read_level_cells(s));
    QV_RULE(read_level_words_around_values(s));
    QV_RULE(read_named_level_cells(s));
    QV_RULE(read_runs_told_by_level_words(s));
    QV_RULE(read_strength_stated_in_words(s));
    QV_RULE(read_counts_holding_values(s));
    QV_RULE(read_value_pairs(s));
    QV_RULE(read_ratio_notation(s));
    QV_RULE(read_percent_shares(s));
    QV_RULE(read_level_phrases(s));
    by_rule(s, "read_probability_statements", [&] {
        if (!read_point_probabilities(s))
            read_probability_statements(s.model.pack.notation, s.procedure, s.tokens, s.used, s.placed, s.written, s.reading.doubts, s.qn);
    });
    QV_RULE(read_distribution_parameters(s.model.pack.notation, s.procedure, s.tokens, s.used, s.placed, s.written, s.reading.doubts, s.qn));
    QV_RULE(read_calculator_call(s.model.pack.notation, s.procedure, s.tokens, s.used, s.placed, s.written, s.reading.doubts, s.qn));
    QV_RULE(read_trial_statement(s));
    QV_RULE(read_throws_and_face_count(s));
    QV_RULE(read_claimed_values(s));
    QV_RULE(read_one_minus_error_rates(s));
    QV_RULE(read_stated_sums(s));
    QV_RULE(set_aside_hatted_symbols(s));
    QV_RULE(read_confidence_percent_unsigned(s));
    QV_RULE(set_aside_null_zero(s));
    QV_RULE(set_aside_one_sided_null_zero(s));
    QV_RULE(read_fraction_chances(s));
    QV_RULE(read_decimal_chances(s));
}

// Assignments, lists, tables, populations and trials.
void read_lists_tables_and_populations(ReadState& s) {
    QV_RULE(read_assignments(s));
    QV_RULE(read_numbered_group_values(s));
    QV_RULE(read_trim_share(s));
    QV_RULE(read_value_range_with_counts(s));
    QV_RULE(read_period_value_runs(s));
    QV_RULE(read_paired_outcome_counts(s));
    QV_RULE(read_lists(s));
    QV_RULE(settle_response_and_predictor(s));
    QV_RULE(settle_own_list_first(s));
    QV_RULE(settle_lettered_lists(s));
    QV_RULE(read_values_of_one_unit(s));
    QV_RULE(read_rank_order_range(s));
    QV_RULE(read_period_range_as_first_list(s));
    QV_RULE(set_aside_value_asked_as_outlier(s));
    QV_RULE(read_censored_positions(s));
    QV_RULE(read_censored_values(s));
    QV_RULE(read_stated_correlation(s));
    QV_RULE(read_count_tables(s));
    QV_RULE(read_indexed_cells(s));
    QV_RULE(read_respective_values(s));
    QV_RULE(read_population_phrases(s));
    QV_RULE(read_population_with_part(s));
    QV_RULE(read_population_parts(s));
    QV_RULE(read_population_of_which(s));
    QV_RULE(read_deck_of_cards(s));
    QV_RULE(read_passive_draws(s));
    QV_RULE(read_one_in_chances(s));
    QV_RULE(read_trial_ordinals(s));
    QV_RULE(read_trial_numbers(s));
}

// Phrases of counts, bounds, freedom, confidence, levels, margins, times and rates.
void read_phrases_of_counts_levels_and_times(ReadState& s) {
    QV_RULE(read_count_phrases(s));
    // "8 at most": after the counts of totals, which no such limit holds.
    QV_RULE(read_limits_said_after(s));
    QV_RULE(read_two_count_phrases(s));
    QV_RULE(read_total_said_first(s));
    QV_RULE(read_bound_phrases(s));
    QV_RULE(read_size_phrases(s));
    QV_RULE(read_freedom_pairs(s));
    QV_RULE(read_freedom_said_of_parts(s));
    QV_RULE(read_freedom_pair_after_df(s));
    QV_RULE(read_freedom_phrases(s));
    QV_RULE(read_limit_ranges(s));
    QV_RULE(read_confidence_phrases(s));
    QV_RULE(read_tail_area_of_critical_value(s));
    QV_RULE(read_confidence_fraction(s));
    QV_RULE(read_usual_level_of_named_interval(s));
    QV_RULE(read_fair_objects(s));
    QV_RULE(read_fair_coin_proportion(s));
    QV_RULE(read_reliability_phrases(s));
    QV_RULE(read_redundant_system_story(s));
    QV_RULE(read_standardized_value(s));
    QV_RULE(read_percentile_ordinals(s));
    QV_RULE(read_data_percentile_words(s));
    QV_RULE(read_tail_shares(s));
    QV_RULE(read_times_phrases(s));
    QV_RULE(read_trials_over_stretch(s));
    QV_RULE(settle_proposals(s));
    QV_RULE(read_level_a_test_is_run_at(s));
    QV_RULE(read_comparison_values(s));
    QV_RULE(read_tested_value_compared(s));
    QV_RULE(read_reference_share(s));
    QV_RULE(read_reference_fraction_word(s));
    QV_RULE(read_margin_phrases(s));
    QV_RULE(read_margin_as_bounded_error(s));
    QV_RULE(read_margin_in_words(s));
    QV_RULE(read_two_group_summaries(s));
    QV_RULE(read_time_restated_in_brackets(s));
    QV_RULE(read_mean_life_in_words(s));
    QV_RULE(read_time_phrases(s));
    QV_RULE(read_per_group_sizes(s));
    QV_RULE(read_counted_things(s));
    QV_RULE(read_rate_per_counted_stretch(s));
    QV_RULE(read_rate_over_stretch(s));
    QV_RULE(read_rate_said_for_one_unit(s));
    QV_RULE(read_rate_per_unit(s));
    QV_RULE(read_mean_count_on_average(s));
}

// What the phrases left: planning guesses, freedom and effects from layouts,
// free numbers, the last set-asides and checks of units.
void read_what_is_left(ReadState& s) {
    QV_RULE(reclaim_list_sizes(s));
    QV_RULE(read_two_values_as_list(s));
    QV_RULE(read_planning_guess_beside_hint(s));
    QV_RULE(read_planning_guess(s));
    QV_RULE(read_no_planning_guess(s));
    QV_RULE(read_freedom_from_table_shape(s));
    QV_RULE(read_freedom_from_category_count(s));
    QV_RULE(read_freedom_from_count(s));
    QV_RULE(read_effect_in_spread_units(s));
    QV_RULE(read_effect_from_difference(s));
    QV_RULE(read_effect_from_plain_spread(s));
    QV_RULE(read_power_in_plain_words(s));
    QV_RULE(read_effect_from_two_means(s));
    QV_RULE(read_freedom_from_layout(s));
    QV_RULE(read_freedom_from_assigned_layout(s));
    QV_RULE(read_freedom_from_balanced_layout(s));
    QV_RULE(read_fair_die_faces(s));
    QV_RULE(read_plural_choice_after_from(s));
    QV_RULE(read_interval_tails(s));
    QV_RULE(set_aside_status_key(s));
    QV_RULE(read_reversed_status_key(s));
    QV_RULE(read_prediction_point(s));
    QV_RULE(read_both_tails_said(s));
    QV_RULE(set_aside_restated_inputs_of_critical_value(s));
    QV_RULE(set_aside_assigned_size_of_critical_value(s));
    QV_RULE(read_ordinal_before_misspelt_input(s));
    QV_RULE(set_aside_restated_percent(s));
    QV_RULE(set_aside_bracketed_asides(s));
    QV_RULE(read_lottery_draw(s));
    QV_RULE(read_tested_variance_as_spread(s));
    QV_RULE(read_variance_for_normal_spread(s));
    QV_RULE(read_centre_of_a_shape(s));
    QV_RULE(set_aside_stretch_of_stated_mean(s));
    QV_RULE(set_aside_equal_amount_of_harmonic_mean(s));
    QV_RULE(read_free_numbers(s));
    QV_RULE(check_written_side(s));
    QV_RULE(read_none_of_counted_events(s));
    QV_RULE(read_all_or_none_of_sample(s));
    QV_RULE(read_reference_fraction_word_after_counts(s));
    QV_RULE(read_bare_level_beside_power(s));
    QV_RULE(drop_restated_percent_from_unread(s));
    QV_RULE(read_lone_tail_area_of_critical_value(s));
    QV_RULE(read_freedom_from_count_after_tail_area(s));
    QV_RULE(read_sample_mean_beside_size(s));
    QV_RULE(read_value_left_for_z_score(s));
    QV_RULE(read_mean_and_value_left_for_z_score(s));
    QV_RULE(read_spelled_value_left_for_z_score(s));
    QV_RULE(read_population_mean_left(s));
    QV_RULE(root_of_variance_read_as_spread(s));
    QV_RULE(check_variance_as_spread(s));
    QV_RULE(check_rate_and_time_units(s));
    QV_RULE(check_margin_as_proportion(s));
    QV_RULE(check_stated_group_count(s));
    QV_RULE(read_lone_after_list(s));
    QV_RULE(check_lone_list_as_differences(s));
    QV_RULE(read_count_from_share_of_size(s));
    QV_RULE(set_aside_estimate_restating_counts(s));
    QV_RULE(set_aside_difference_restating_effect(s));
}

// Checks of the reading against the words as written: the target, the named
// method, the groups and the asked phrase.
void check_the_reading(ReadState& s) {
    QV_RULE(check_counted_event(s));
    QV_RULE(read_target(s));
    QV_RULE(cumulative_when_asked(s));
    QV_RULE(check_tail_share_as_value(s));
    QV_RULE(read_failure_asked(s));
    QV_RULE(check_outside_asked(s));
    QV_RULE(check_other_outcome_asked(s));
    QV_RULE(check_tested_parameter(s));
    QV_RULE(check_unmentioned(s));
    QV_RULE(check_siblings(s));
    QV_RULE(check_exact_asked_of_large_sample(s));
    QV_RULE(check_method_named_for_sibling(s));
    QV_RULE(check_bracketed_name(s));
    QV_RULE(check_chart_letter(s));
    QV_RULE(check_alpha_as_level(s));
    QV_RULE(check_confidence_below_half(s));
    QV_RULE(check_blocks_said(s));
    QV_RULE(check_design_size(s));
    QV_RULE(check_pairs_of_one_length(s));
    QV_RULE(check_whole_population_said(s));
    QV_RULE(check_sample_said(s));
    QV_RULE(check_other_ordinal_of_keyword(s));
    QV_RULE(check_one_sample_named(s));
    QV_RULE(check_two_sample_named(s));
    QV_RULE(check_whole_sample_sizes(s));
    QV_RULE(check_two_groups_of_several(s));
    QV_RULE(check_chance_at_most_one(s));
    QV_RULE(check_first_success_on_numbered_trial(s));
    QV_RULE(check_fixed_table_shape(s));
    QV_RULE(check_count_as_condition_of_whole(s));
    QV_RULE(check_prediction_asked(s));
    QV_RULE(check_waiting_time_told_as_counts(s));
    QV_RULE(check_power_asked(s));
    QV_RULE(check_spread_compared(s));
    QV_RULE(check_second_bound_unsaid(s));
    QV_RULE(read_asked_phrase(s));
    QV_RULE(check_weight_as_measure(s));
    QV_RULE(mark_complement_negations(s));
}

// For the trace: each input read with the rule that placed it, and each
// number set aside with the rule that set it aside.
void note_rules(ReadState& s) {
    for (const NamedInput& in : s.reading.inputs) {
        const auto by = s.placed_by.find(in.symbol);
        s.reading.input_rules.emplace_back(in.symbol, by == s.placed_by.end() ? "?" : std::string(short_rule_name(by->second.first)));
    }
    for (std::size_t i = 0; i < s.taken_by.size() && i < s.n; ++i)
        if (s.taken_by[i].aside && s.tokens[i].kind == QuestionTokenKind::Number)
            s.reading.set_aside_rules.emplace_back(s.tokens[i].text, std::string(short_rule_name(s.taken_by[i].rule)));
    for (const LostCandidate& l : s.resolver.lost) s.reading.lost_candidates.push_back(lost_line(l));
}

}  // namespace

namespace reader {

std::string_view short_rule_name(std::string_view name) {
    name = name.substr(0, name.find('('));
    if (const auto space = name.rfind(' '); space != std::string_view::npos) name.remove_prefix(space + 1);
    if (const auto colons = name.rfind("::"); colons != std::string_view::npos) name.remove_prefix(colons + 2);
    return name;
}

}  // namespace reader

Reading read_question(const Model& model, const SearchIndex& index, const Procedure& procedure, Tokens tokens) {
    // Every capability read makes the same words ready: once per question.
    struct Prepared {
        const Lexicon* lexicon = nullptr;
        bool mended = false;
        PreparedWords words;
    };
    const Lexicon& lexicon = model.pack.lexicon;
    auto prepare = [&](Tokens t) {
        Prepared made;
        made.lexicon = &lexicon;
        prepare_words(lexicon, t, made.words);
        made.mended = !made.words.mended.empty();
        return made;
    };
    thread_local TokensMemo<Prepared> memo;
    Prepared& made = memo.get(tokens, prepare);
    if (made.lexicon != &lexicon) made = prepare(tokens);
    const PreparedWords& words = made.words;
    if (made.mended) tokens = Tokens(words.mended);
    ReadState s(model, index, procedure, words.read(tokens));
    s.spelled = words.spelled;
    s.tracing = trace_on();
    note_what_is_stated(s, tokens, words);
    read_names_and_set_asides(s, tokens);
    read_notation_levels_and_chances(s);
    read_lists_tables_and_populations(s);
    read_phrases_of_counts_levels_and_times(s);
    read_what_is_left(s);
    QV_RULE(read_standard_member_of_family(s));
    QV_RULE(read_failure_chances_as_reliabilities(s));
    QV_RULE(doubt_count_bounded_by_a_time(s));
    QV_RULE(doubt_pace_of_a_time_read_as_the_other_tail(s));
    QV_RULE(doubt_pairwise_comparisons_asked(s));
    QV_RULE(keep_percent_measures(s));
    // The words of the question as written, from here on.
    s.tokens = tokens;
    if (s.n != tokens.size()) to_written_places(s, words.origin);
    if (words.any_spelled) QV_RULE(doubt_uncertain_decimal_split(s));
    collect(s);
    check_the_reading(s);
    if (s.tracing) note_rules(s);
    return std::move(s.reading);
}

}  // namespace qv
