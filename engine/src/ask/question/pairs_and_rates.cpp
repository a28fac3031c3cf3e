// Pairs of values, ranges with counts, trimmed shares, periods, failure
// rates and rates over stretches of time.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// Free numbers by the words around them, then the choices.
// "0 with probability 0.05, 1 with probability 0.35, ...", "1 came up 8 times,
// 2 came up 11 times, ...", "120 units at $4.50, 80 units at $5.25": a run of
// value pairs joined each by the same word gives a list of values and a list
// of their probabilities, frequencies or weights. The joining word says which
// side is which: after "with", "in" or "came up" stands the companion, after
// "at" the value (a price or a score at which a count was taken).
namespace {

// A run of value pairs and the words that join them, read for one pair of lists.
struct ValuePairs {
    ReadState& s;
    const ProcedureInput* values;
    const ProcedureInput* companion;
    bool chances;
    bool counts;
    bool weights;
    std::vector<std::pair<std::size_t, std::size_t>> best{};
    std::string best_join{};
    std::vector<std::size_t> value_at{}, companion_at{};
    double total = 0.0;
    std::optional<std::size_t> otherwise_at{};
    double rest = 0.0;
    bool mixed = false;

        // "pays nothing with probability 0.6": the word is the value 0.
    bool nothing_at(std::size_t i) const {
        return i < s.n && chances && word_at(s, i, "nothing");
    }
        // "... and 5 occurs twice": after a value, "once" or "twice" is its count.
    bool times_word_at(std::size_t i) const {
        return i > 0 && i < s.n && counts && is_word(s.tokens[i]) && times_word_value(s.tokens[i].lower).has_value();
    }
        // "0 pts 55% of the time, 1 pt 5%": a percentage beside a value is its chance.
    bool percent_at(std::size_t i) const {
        return chances && i < s.n && s.tokens[i].kind == QuestionTokenKind::Number && percent_mark(s, i) > 0;
    }
    bool number_at(std::size_t i) const {
        return i < s.n && ((s.tokens[i].kind == QuestionTokenKind::Number && !s.used[i] &&
                            (weights || percent_mark(s, i) == 0 || percent_at(i))) ||
                           nothing_at(i) || (times_word_at(i) && !s.used[i]));
    }
    double value_of(std::size_t i) const {
        if (times_word_at(i)) return *times_word_value(s.tokens[i].lower);
        return nothing_at(i) ? 0.0 : percent_at(i) ? s.tokens[i].value / 100.0 : s.tokens[i].value;
    }
    bool separator(std::size_t i) const {
        return s.tokens[i].text == "," || s.tokens[i].text == ";" || s.tokens[i].lower == "and";
    }
    std::string connector(std::size_t i, bool inner) const {
        const std::string& w = s.tokens[i].lower;
        // "0 falls: 40 patients, 1 fall: 15", "mark 2 (3 students), mark 3 (7 students)":
        // a colon or a bracket after a value brings its companion, as "with" does;
        // between pairs they only mark labels.
        if (w == ":" || w == "(") return inner ? w : std::string();
        // "0 children - 12 households, 1 - 15": a spaced dash, unlike the range "1-15".
        if ((w == "-" || w == "–" || w == "—") && s.tokens[i].space_before) return inner ? std::string("-") : std::string();
        // "0 defects on 21 panels, 1 on 15", "0 seen by 15 people, 1 by 14", "size 6 sold 4 pairs":
        // words that bring a count after the value it counts.
        if ((w == "on" || w == "by" || w == "sold") && counts) return w;
        // "class A (28 pupils) averaged 6.5": the value after "averaged" is an average over the count before it.
        if ((w == "averaged" || w == "averaging") && weights) return "at";
        // "homework 88 counts 2 parts", "the exam 62 worth 50%": the weight after the value it weighs.
        if ((w == "counts" || w == "count" || w == "counting" || w == "worth" || w == "weighted") && weights) return "with";
        // "$46 for 12 hours, $62 for 9 hours": a price or rate paid for an amount, the amount its weight.
        if (w == "for" && weights) return "with";
        // "4.5 stars over 12 shifts, 3.8 over 20": an average over the count it was taken over.
        if (w == "over" && weights) return "with";
        return w == "with" || w == "in" || w == "at" || w == "up" ? w : std::string();
    }
        // The number after `from` past a gap of at most `most` tokens without
        // numbers or a sentence end; the gap's joining word, and whether it parts pairs.
        struct Gap {
            std::size_t next = 0;
            std::string join;
            int joins = 0;
            bool parts = false;
        };
        // "64 in paper 1, 71 in paper 2": a number right after such a word numbers an item, it counts nothing.
    bool item_number_at(std::size_t j) const {
        static constexpr std::string_view kItems[] = {"paper", "round", "game", "match", "week", "day", "year",
                                                      "question", "part", "stage", "heat", "lane", "module", "unit"};
        return j > 0 && is_word(s.tokens[j - 1]) &&
               std::find(std::begin(kItems), std::end(kItems), s.tokens[j - 1].lower) != std::end(kItems);
    }
    std::optional<Gap> gap_after(std::size_t from, std::size_t most, bool inner) const {
        Gap g;
        for (std::size_t j = from + 1; j < s.n && j <= from + most + 1; ++j) {
            if (s.tokens[j].kind == QuestionTokenKind::Number || nothing_at(j) || (inner && times_word_at(j))) {
                if (!number_at(j) || (inner && item_number_at(j))) return std::nullopt;
                g.next = j;
                return g;
            }
            if (s.tokens[j].kind == QuestionTokenKind::List || s.tokens[j].text == "." || s.tokens[j].text == "?")
                return std::nullopt;
            if (separator(j)) g.parts = true;
            if (const std::string c = connector(j, inner); !c.empty()) {
                g.join = c;
                ++g.joins;
            }
        }
        return std::nullopt;
    }
        // "size 38 sold 5 times, 39 sold 9 times", "1 ten times, 2 eight times":
        // a count followed by "times" is the frequency of the value before it,
        // whatever words stand between them.
        // A count of one says "time": "score 5 appears 1 time".
        // Beside weights too: "Basic ($4,150) 18 times" weighs the price by how often it was chosen.
    bool times_after(std::size_t k) const {
        if (times_word_at(k)) return true;
        return (counts || weights) && k + 1 < s.n &&
               (word_at(s, k + 1, "times") || (word_at(s, k + 1, "time") && s.tokens[k].value == 1.0)) &&
               s.tokens[k].value == std::trunc(s.tokens[k].value);
    }
        // Only words between a value and its chance: "1 car 0.30" after "0 cars
        // with probability 0.15" says the pair as the first one did.
    bool words_only(std::size_t from, std::size_t to) const {
        if (to - from > 3) return false;
        for (std::size_t j = from + 1; j < to; ++j)
            if (!is_word(s.tokens[j])) return false;
        return true;
    }
        // "lose $50 with probability 0.2": an outcome said as a loss is a
        // negative value of a gain.
    bool lost_at(std::size_t k) const {
        if (!chances || nothing_at(k)) return false;
        std::size_t b = k;
        if (b > 0 && is_currency_sign(s.tokens[b - 1].text)) --b;
        for (std::string_view w : {"lose", "loses", "losing", "lost", "loss"})
            if (b > 0 && word_at(s, b - 1, w)) return true;
        return b > 1 && word_at(s, b - 1, "of") && (word_at(s, b - 2, "loss") || word_at(s, b - 2, "losses"));
    }

    // The runs of pairs joined each by one word; the last one is kept.
    int find_runs() {
        int runs = 0;
        for (std::size_t i = 0; i < s.n; ++i) {
            if (!number_at(i)) continue;
            std::vector<std::pair<std::size_t, std::size_t>> pairs;
            std::string join;
            std::size_t left = i;
            bool parted_by_times = false;
            while (true) {
                auto inner = gap_after(left, chances ? 6 : 5, true);
                if (inner && inner->joins == 0 && times_after(inner->next)) {
                    inner->join = "times";
                    inner->joins = 1;
                }
                if (inner && !inner->parts && (percent_at(left) != percent_at(inner->next))) {
                    // A percentage on one side marks the chance, whatever word joins them:
                    // "28% have 0 kids", "3 pts 10%".
                    inner->join = percent_at(left) ? "%before" : "%after";
                    inner->joins = 1;
                } else if (inner && (percent_at(left) || percent_at(inner->next))) {
                    break;
                } else if (inner && chances && !inner->parts) {
                    // "4 eggs in a day with chance 0.1": "with" brings the chance.
                    if (inner->joins == 2 && inner->join == "with") inner->joins = 1;
                    if (inner->joins == 0 && join == "with" && words_only(left, inner->next)) {
                        inner->join = join;
                        inner->joins = 1;
                    }
                }
                if (!inner || inner->parts || inner->joins != 1 || (!join.empty() && inner->join != join)) break;
                join = inner->join;
                pairs.emplace_back(left, inner->next);
                const auto outer = gap_after(inner->next, 8, false);
                // "eighty with weight two seventy with weight three": said aloud,
                // pairs follow each other with no comma between them.
                const bool abutting = outer && outer->next == inner->next + 1;
                // "1 occurs 4 times 2 occurs 9 times": the "times" that ends a
                // count parts it from the next pair as a comma would.
                const bool after_times = outer && times_after(inner->next) && outer->next == inner->next + 2 &&
                                         (word_at(s, inner->next + 1, "times") || word_at(s, inner->next + 1, "time"));
                parted_by_times = parted_by_times || (after_times && !outer->parts);
                if (!outer || !(outer->parts || abutting || after_times) || outer->joins != 0) break;
                left = outer->next;
            }
            if (pairs.size() < 2) continue;
            // "one value occurs 4 times 2 occurs 9 times": a count ending on
            // "times" right before the run, with no value of its own, is a
            // pair whose value was not read; the run is not the whole table.
            const std::size_t first = pairs.front().first;
            if (parted_by_times && first >= 2 && (word_at(s, first - 1, "times") || word_at(s, first - 1, "time")) &&
                s.tokens[first - 2].kind == QuestionTokenKind::Number)
                continue;
            ++runs;
            best = pairs;
            best_join = join;
            i = pairs.back().second;
        }
        return runs;
    }

    // Which side of each pair is the value; false when a companion cannot be one.
    bool order_pairs() {
        bool companion_first = best_join == "at" || best_join == "%before";
        // "sung at 27 services: 3 verses at 7 services, 4 verses at 12, ...": when
        // the numbers after "at" add up to a total the question states of the same
        // things, they are the counts and the numbers before them the values.
        if (best_join == "at" && counts) {
            double after_at = 0.0;
            for (auto [l, r] : best) after_at += s.tokens[r].value;
            const std::size_t first = best.front().second;
            const bool named = first + 1 < s.n && is_word(s.tokens[first + 1]);
            for (std::size_t k = 0; named && k + 1 < s.n; ++k)
                if (s.tokens[k].kind == QuestionTokenKind::Number && k != first && s.tokens[k].value == after_at &&
                    is_word(s.tokens[k + 1]) && s.tokens[k + 1].lower == s.tokens[first + 1].lower) {
                    companion_first = false;
                    break;
                }
        }
        for (auto [l, r] : best) {
            value_at.push_back(companion_first ? r : l);
            companion_at.push_back(companion_first ? l : r);
        }
        for (std::size_t k : companion_at) {
            const double c = value_of(k);
            if (c < 0) return false;
            if (counts && c != std::trunc(c)) return false;
            total += c;
        }
        return true;
    }

    // Chances short of one: the value said to come otherwise takes the rest.
    bool read_otherwise() {
        // "$100 with probability 0.01, $20 with probability 0.05 and nothing
        // otherwise": the one value said to come otherwise takes the rest.
        if (chances && total < 1.0 - 1e-9) {
            const std::size_t end = std::max(best.back().first, best.back().second);
            bool parted = false;
            for (std::size_t j = end + 1; j < s.n && j <= end + 4; ++j) {
                if (separator(j)) parted = true;
                if (!number_at(j) || percent_at(j)) {
                    if (s.tokens[j].kind == QuestionTokenKind::Number || sentence_end(s.tokens[j])) break;
                    continue;
                }
                if (parted && (word_at(s, j + 1, "otherwise") || word_at(s, j + 1, "else"))) otherwise_at = j;
                break;
            }
            if (!otherwise_at) return false;
            rest = std::round((1.0 - total) * 1e12) / 1e12;
            // "... and $0 otherwise (probability 0.94)": the rest said again.
            for (std::size_t j = *otherwise_at + 2; j < s.n && j <= *otherwise_at + 5 && !sentence_end(s.tokens[j]); ++j)
                if (s.tokens[j].kind == QuestionTokenKind::Number && !s.used[j]) {
                    if (std::abs(value_of(j) - rest) < 1e-9) s.used[j] = true;
                    break;
                }
        } else if (chances && std::abs(total - 1.0) > 1e-9) {
            return false;
        }
        return true;
    }

    void place_list(const ProcedureInput& in, const std::vector<std::size_t>& at) {
        json::Value v = json::Value::array(), w = json::Value::array();
        for (std::size_t k : at) {
            // A weight written as a percentage is its share.
            if (&in == companion && weights && !nothing_at(k) && percent_mark(s, k) != 0) {
                v.push_back(json::Value(value_of(k) / 100.0));
                w.push_back(json::Value::from_double(value_of(k) / 100.0));
                s.used[k] = true;
                continue;
            }
            const bool lost = &in == values && mixed && lost_at(k) && value_of(k) > 0;
            v.push_back(json::Value(lost ? -value_of(k) : value_of(k)));
            std::optional<json::Value> negated = lost ? json::Value::from_number_text("-" + s.tokens[k].text) : std::nullopt;
            w.push_back(nothing_at(k)     ? json::Value(0)
                        : times_word_at(k) ? json::Value(static_cast<std::int64_t>(value_of(k)))
                        : lost        ? (negated ? std::move(*negated) : json::Value(-value_of(k)))
                        : percent_at(k) ? json::Value(value_of(k))
                                      : written_number(s.tokens[k]));
            s.used[k] = true;
        }
        if (otherwise_at) {
            const bool value_side = &in == values;
            v.push_back(json::Value(value_side ? value_of(*otherwise_at) : rest));
            w.push_back(value_side ? (nothing_at(*otherwise_at) ? json::Value(0) : written_number(s.tokens[*otherwise_at]))
                                   : json::Value(rest));
            s.used[*otherwise_at] = true;
        }
        s.place(in.symbol, InputValue::of_json(std::move(v)), std::move(w));
    }

    void place_pairs() {
        const auto lost_at = [this](std::size_t k) { return this->lost_at(k); };
        // Only beside outcomes that are not losses: "lose 1 game, lose 2 games"
        // counts what is lost.
        mixed = std::any_of(value_at.begin(), value_at.end(), lost_at) &&
                !std::all_of(value_at.begin(), value_at.end(), lost_at);
        place_list(*values, value_at);
        place_list(*companion, companion_at);
    }
};

}  // namespace

void read_value_pairs(ReadState& s) {
    const ProcedureInput* values = nullptr;
    const ProcedureInput* companion = nullptr;
    int vectors = 0;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector") continue;
        ++vectors;
        if (meaning_has(in, {"values"})) values = &in;
        else if (meaning_has(in, {"frequenc", "probabilit", "weight"})) companion = &in;
    }
    if (vectors != 2 || !values || !companion || s.placed.contains(values->symbol) ||
        s.placed.contains(companion->symbol))
        return;
    const bool chances = meaning_has(*companion, {"probabilit"});
    const bool counts = meaning_has(*companion, {"frequenc"});
    // "homework 88 (weight 25%)", "bonds 3.2% with weight 0.4": beside weights a
    // percentage is a value or a weight like any other number.
    const bool weights = meaning_has(*companion, {"weight"});
    ValuePairs vp{s, values, companion, chances, counts, weights};
    if (vp.find_runs() != 1) return;
    if (!vp.order_pairs()) return;
    if (!vp.read_otherwise()) return;
    vp.place_pairs();
}

// "Scores 1 to 6 came up 8, 11, 9, 12, 7 and 13 times", "values 0 to 4
// occurred 5, 12, 18, 7 and 3 times": the whole values from one number to
// the other, with as many counts after them in the same sentence, are a
// frequency table's values and counts. The counts end on "times" (or
// "respectively"); a range of another length is no such table.
void read_value_range_with_counts(ReadState& s) {
    const ProcedureInput *values = nullptr, *counts = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector") continue;
        if (meaning_has(in, {"frequenc"})) counts = &in;
        else if (meaning_has(in, {"values"})) values = &in;
    }
    if (!values || !counts || s.placed.contains(values->symbol) || s.placed.contains(counts->symbol)) return;
    auto whole = [&](std::size_t k) {
        return free_number_at(s, k) && s.tokens[k].value >= 0 && s.tokens[k].value == std::trunc(s.tokens[k].value);
    };
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!whole(i) || !word_at(s, i + 1, "to") || !whole(i + 2)) continue;
        const double a = s.tokens[i].value, b = s.tokens[i + 2].value;
        if (!(b > a) || b - a + 1 < 3 || b - a + 1 > 20) continue;
        const std::size_t want = static_cast<std::size_t>(b - a + 1);
        // The first number after the range in its sentence starts the counts.
        std::size_t k = i + 3;
        while (k < s.n && k < i + 10 && s.tokens[k].kind != QuestionTokenKind::Number && !sentence_end(s.tokens[k])) ++k;
        if (k >= s.n || !whole(k)) continue;
        std::vector<std::size_t> run{k};
        while (run.size() < want) {
            std::size_t j = run.back() + 1;
            if (j < s.n && s.tokens[j].text == ",") ++j;
            if (word_at(s, j, "and")) ++j;
            if (j == run.back() + 1 || !whole(j)) break;
            run.push_back(j);
        }
        if (run.size() != want) continue;
        const std::size_t after = run.back() + 1;
        if (!word_at(s, after, "times") && !word_at(s, after, "respectively")) continue;
        if (after + 1 < s.n && s.tokens[after + 1].kind == QuestionTokenKind::Number) continue;
        json::Value x = json::Value::array(), xw = json::Value::array(), f = json::Value::array(),
                    fw = json::Value::array();
        for (double v = a; v <= b; v += 1.0) {
            x.push_back(json::Value(v));
            const std::string text = std::to_string(static_cast<long long>(v));
            if (auto j = json::Value::from_number_text(text)) xw.push_back(std::move(*j));
            else xw.push_back(json::Value(v));
        }
        for (std::size_t r : run) {
            f.push_back(json::Value(s.tokens[r].value));
            fw.push_back(written_number(s.tokens[r]));
            s.used[r] = true;
        }
        s.used[i] = s.used[i + 2] = true;
        s.place(values->symbol, InputValue::of_json(std::move(x)), std::move(xw));
        s.place(counts->symbol, InputValue::of_json(std::move(f)), std::move(fw));
        return;
    }
}

// The share cut from each end of a trimmed mean said as a fraction ("one
// quarter", "a tenth", "1/6") or as the same percentage said twice ("a 20%
// trimmed mean, 20% off each end", "drop the top 10% and the bottom 10%").
// Two different shares leave it open.
void read_trim_share(ReadState& s) {
    const ProcedureInput* share = only_input(s, [](const ProcedureInput& in) {
        return in.type == "number" && meaning_has(in, {"proportion cut from each end"});
    });
    if (!share || s.placed.contains(share->symbol)) return;
    static constexpr std::pair<std::string_view, double> kParts[] = {
        {"third", 1.0 / 3}, {"quarter", 0.25}, {"fourth", 0.25}, {"fifth", 0.2}, {"sixth", 1.0 / 6},
        {"eighth", 0.125},  {"tenth", 0.1},    {"twentieth", 0.05}};
    std::optional<double> found;
    std::vector<std::size_t> at;
    int percents = 0, fractions = 0;
    auto take = [&](double x, std::initializer_list<std::size_t> tokens) {
        if (found && std::fabs(*found - x) > 1e-12) return false;
        found = x;
        at.insert(at.end(), tokens);
        ++(tokens.size() == 1 ? percents : fractions);
        return true;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.used[i]) continue;
        const QuestionToken& t = s.tokens[i];
        // "one quarter", "a tenth"
        const bool one = word_at(s, i, "a") || word_at(s, i, "one") ||
                         (t.kind == QuestionTokenKind::Number && t.value == 1.0 && s.spelled[i]);
        if (one && i + 1 < s.n && is_word(s.tokens[i + 1])) {
            for (const auto& [w, x] : kParts)
                if (s.tokens[i + 1].lower == w && !take(x, {i, i + 1})) return;
            continue;
        }
        if (t.kind != QuestionTokenKind::Number) continue;
        // "1/6": a whole over a larger whole, written without blanks.
        if (i + 2 < s.n && s.tokens[i + 1].text == "/" && !s.tokens[i + 1].space_before && free_number_at(s, i + 2) &&
            !s.tokens[i + 2].space_before && t.value >= 1 && t.value == std::trunc(t.value) &&
            s.tokens[i + 2].value > 2 * t.value && s.tokens[i + 2].value == std::trunc(s.tokens[i + 2].value)) {
            if (!take(t.value / s.tokens[i + 2].value, {i, i + 1, i + 2})) return;
            i += 2;
            continue;
        }
        if (const std::size_t pm = percent_mark(s, i); pm > 0 && free_number_at(s, i)) {
            if (!(t.value > 0 && t.value < 50) || !take(t.value / 100.0, {i})) return;
            for (std::size_t k = 1; k <= pm; ++k) at.push_back(i + k);
        }
    }
    // One share said once in digits is read as any other value is.
    if (!found || (fractions == 0 && percents < 2)) return;
    s.place(share->symbol, InputValue::real(*found), json::Value::from_double(*found));
    for (std::size_t k : at) s.used[k] = true;
}

// The full name of a unit of time written short ("min", "hr"); any other word as it is.
std::string time_unit_name(const std::string& w) {
    if (w == "min" || w == "mins") return "minute";
    if (w == "hr" || w == "hrs") return "hour";
    if (w == "sec" || w == "secs") return "second";
    if (w == "wk" || w == "wks") return "week";
    // "0.05 per metre ... a 100 m roll": lengths by their symbols and American spellings.
    if (w == "m" || w == "meter") return "metre";
    if (w == "km" || w == "kilometer") return "kilometre";
    if (w == "cm" || w == "centimeter") return "centimetre";
    return w;
}

// "reliability over one year (8,760 hours)", "one year of continuous
// running, that is 8760 hours", "a full year of 8760 h": a period in words
// restated as a number of the units of time the question works in is the
// time the item must run. Only beside a stated mean life, failure rate or
// characteristic life, and only one such restatement.
void read_period_restated_in_units(ReadState& s) {
    const ProcedureInput* time = nullptr;
    bool life = false;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type == "number" && in.symbol == "t" && meaning_has(in, {"time"}) && !s.placed.contains(in.symbol)) time = &in;
        life = life || meaning_has(in, {"failure rate"}) || meaning_has(in, {"characteristic life"});
    }
    if (!time || !life) return;
    static constexpr std::string_view kPeriod[] = {"year", "years", "month", "months", "week", "weeks", "day", "days", "shift"};
    static constexpr std::string_view kUnit[] = {"hours", "hour", "h", "hrs", "hr", "cycles", "days", "minutes", "min",
                                                 "km", "miles", "kilometres", "kilometers", "operations", "starts"};
    auto among = [&](std::size_t k, const auto& words) {
        return k < s.n && is_word(s.tokens[k]) && std::find(std::begin(words), std::end(words), s.tokens[k].lower) != std::end(words);
    };
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!among(i, kPeriod)) continue;
        // "one year", "a full year", "a 2-year": the period is said in words, not by a free number.
        if (i > 0 && free_number_at(s, i - 1)) continue;
        for (std::size_t k = i + 1; k < s.n && k <= i + 7; ++k) {
            if (sentence_end(s.tokens[k])) break;
            if (s.tokens[k].kind != QuestionTokenKind::Number) continue;
            if (!free_number_at(s, k) || !among(k + 1, kUnit)) break;
            // "(8,760 hours)", "of 8760 hours", "that is 8760 hours", "i.e. 8760 h".
            const bool restated = s.tokens[k - 1].text == "(" || word_at(s, k - 1, "of") || word_at(s, k - 1, "is") ||
                                  word_at(s, k - 1, "e") || word_at(s, k - 1, "ie") || s.tokens[k - 1].text == ".";
            if (!restated) break;
            if (found && *found != k) return;  // two restatements: which one is meant is not clear
            found = k;
            break;
        }
    }
    if (!found) return;
    s.place(time->symbol, InputValue::real(s.tokens[*found].value), written_number(s.tokens[*found]));
    s.used[*found] = true;
}

// "shape parameter 1.8", "scale parameter 26,000 hours": "parameter" is said
// of several inputs alike, so the word before it names the one meant, when
// one unfilled input's meaning says "<word> parameter".
void read_named_parameters(ReadState& s) {
    for (std::size_t i = 2; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        if (!word_at(s, i - 1, "parameter") && !word_at(s, i - 1, "param")) continue;
        if (!is_word(s.tokens[i - 2]) || is_stop_word(s.tokens[i - 2].lower)) continue;
        const std::string phrase = s.tokens[i - 2].lower + " parameter";
        const ProcedureInput* found = nullptr;
        bool several = false;
        for (const ProcedureInput& in : s.procedure.inputs) {
            if (!is_scalar_type(in.type) || s.placed.contains(in.symbol)) continue;
            if (lower_text(in.meaning).find(phrase) == std::string::npos) continue;
            several = found != nullptr;
            found = &in;
        }
        if (!found || several) continue;
        place_number(s, *found, i, s.tokens[i].value, true);
        s.used[i] = true;
    }
}

// "3 per million hours", "5 failures per 100,000 operating hours": a failure
// rate told as a count over a round stretch of time is the count divided by
// the stretch, in the unit of that time. The count alone is no rate.
void read_failure_rate_per_stretch(ReadState& s) {
    const ProcedureInput* rate = only_input_with(s, {"failure rate"});
    if (!rate) return;
    static constexpr std::string_view kUnits[] = {"second", "minute", "hour", "day", "week", "month", "year",
                                                  "cycle", "mile", "kilometre", "kilometer", "km"};
    auto unit_at = [&](std::size_t k) {
        if (k >= s.n || !is_word(s.tokens[k])) return false;
        std::string w = s.tokens[k].lower;
        if (w.size() > 3 && w.back() == 's') w.pop_back();
        w = time_unit_name(w);
        return std::find(std::begin(kUnits), std::end(kUnits), w) != std::end(kUnits);
    };
    auto scale_word = [](std::string_view w) -> double {
        if (w == "thousand") return 1e3;
        if (w == "million") return 1e6;
        if (w == "billion") return 1e9;
        return 0.0;
    };
    std::optional<std::size_t> count_at, stretch_at;
    double stretch = 0.0;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0 || s.tokens[i].value <= 0) continue;
        std::size_t j = i + 1;
        // One word may say what is counted: "3 failures per ...".
        if (is_word(s.tokens[j]) && !word_at(s, j, "per") && j + 1 < s.n) ++j;
        if (!word_at(s, j, "per") && !word_at(s, j, "every")) continue;
        std::size_t k = j + 1;
        if (word_at(s, k, "a") || word_at(s, k, "one")) ++k;
        double many = 0.0;
        std::optional<std::size_t> many_at;
        if (k < s.n && is_word(s.tokens[k]) && scale_word(s.tokens[k].lower) > 0) {
            many = scale_word(s.tokens[k].lower);
            ++k;
        } else if (free_number_at(s, k) && percent_mark(s, k) == 0 && s.tokens[k].value >= 10) {
            many = s.tokens[k].value;
            many_at = k;
            ++k;
            // "per 10 thousand hours"
            if (k < s.n && is_word(s.tokens[k]) && scale_word(s.tokens[k].lower) > 0) many *= scale_word(s.tokens[k++].lower);
        }
        if (many <= 0) continue;
        // One word may say how the time is spent: "per 100,000 operating hours".
        if (!unit_at(k) && !(k + 1 < s.n && is_word(s.tokens[k]) && unit_at(k + 1))) continue;
        if (count_at) return;  // two such rates: which one is meant is not clear
        count_at = i;
        stretch_at = many_at;
        stretch = many;
    }
    if (!count_at) return;
    s.place(rate->symbol, InputValue::real(s.tokens[*count_at].value / stretch));
    s.used[*count_at] = true;
    if (stretch_at) s.used[*stretch_at] = true;
}

// Seconds in a unit of time of a fixed length; 0 for a month or a year,
// whose lengths vary, and for any other word.
double seconds_in(std::string_view unit) {
    if (unit == "second") return 1;
    if (unit == "minute") return 60;
    if (unit == "hour") return 3600;
    if (unit == "day") return 86400;
    if (unit == "week") return 604800;
    return 0;
}

// "P(X=0) = 0.2, P(X=1) = 0.5, P(X=2) = 0.3": two or more chances of single
// values, written in probability notation for one variable, give the values
// and their probabilities of a capability that takes both as lists. Only when
// the chances add up to 1, so that no value is left unsaid.
bool read_point_probabilities(ReadState& s) {
    const ProcedureInput* values = nullptr;
    const ProcedureInput* chances = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector") continue;
        if (meaning_has(in, {"values"})) values = &in;
        else if (meaning_has(in, {"probabilit"})) chances = &in;
    }
    if (!values || !chances || s.placed.contains(values->symbol) || s.placed.contains(chances->symbol)) return false;
    auto text_at = [&](std::size_t k, std::string_view t) { return k < s.n && s.tokens[k].text == t; };
    auto number = [&](std::size_t k) { return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k]; };
    std::vector<std::size_t> value_at, chance_at, spans;
    std::string variable;
    double total = 0.0;
    for (std::size_t i = 0; i + 7 < s.n; ++i) {
        const std::string& w = s.tokens[i].lower;
        if (!is_word(s.tokens[i]) || (w != "p" && w != "pr") || !text_at(i + 1, "(") || s.tokens[i + 1].space_before)
            continue;
        if (!is_word(s.tokens[i + 2]) || char_count(s.tokens[i + 2].text) != 1 || !text_at(i + 3, "=") || !number(i + 4) ||
            !text_at(i + 5, ")") || !(text_at(i + 6, "=") || text_at(i + 6, ":")) || !number(i + 7))
            continue;
        if (!variable.empty() && s.tokens[i + 2].text != variable) return false;
        variable = s.tokens[i + 2].text;
        const double c = s.tokens[i + 7].value;
        if (!(c >= 0 && c <= 1) || percent_mark(s, i + 7) > 0) return false;
        total += c;
        value_at.push_back(i + 4);
        chance_at.push_back(i + 7);
        spans.push_back(i);
        i += 7;
    }
    if (value_at.size() < 2 || std::abs(total - 1.0) > 1e-9) return false;
    auto place_list = [&](const ProcedureInput& in, const std::vector<std::size_t>& at) {
        json::Value v = json::Value::array(), w = json::Value::array();
        for (std::size_t k : at) {
            v.push_back(json::Value(s.tokens[k].value));
            w.push_back(written_number(s.tokens[k]));
        }
        s.place(in.symbol, InputValue::of_json(std::move(v)), std::move(w));
    };
    place_list(*values, value_at);
    place_list(*chances, chance_at);
    for (std::size_t i : spans)
        for (std::size_t k = i; k <= i + 7; ++k) s.used[k] = true;
    return true;
}

// "2.5 customers per 10 minutes ... in the next 10 minutes", "14 typos per
// 100 pages ... in 300 pages": a rate over a counted stretch gives the mean
// count of the stretch asked about, the rate times the asked stretch over
// its own, in the same unit. Only when the asked stretch is said once.
void read_rate_per_counted_stretch(ReadState& s) {
    const ProcedureInput* lam = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (is_scalar_type(in.type) && meaning_has(in, {"mean number of events"})) lam = &in;
    if (!lam || s.placed.contains(lam->symbol)) return;
    auto stem = [](std::string w) {
        if (w.size() > 3 && w.back() == 's') w.pop_back();
        return time_unit_name(w);
    };
    // A count and the unit after it: "10 minutes", "10-minute".
    auto unit_after = [&](std::size_t k) -> std::string {
        if (k + 1 < s.n && is_word(s.tokens[k + 1])) return stem(s.tokens[k + 1].lower);
        if (k + 2 < s.n && s.tokens[k + 1].text == "-" && is_word(s.tokens[k + 2])) return stem(s.tokens[k + 2].lower);
        return {};
    };
    std::optional<std::size_t> rate_at, per_at;
    std::string unit;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        for (std::size_t j = i + 1; j < s.n && j <= i + 3; ++j) {
            if (!is_word(s.tokens[j])) break;
            // "3 customer each 10 minute": "each" as learners of English say "every".
            if (!word_at(s, j, "per") && !word_at(s, j, "every") && !word_at(s, j, "each")) continue;
            if (!free_number_at(s, j + 1) || percent_mark(s, j + 1) > 0 || s.tokens[j + 1].value <= 1) break;
            const std::string u = unit_after(j + 1);
            if (u.size() < 2) break;
            if (rate_at) return;  // two such rates
            rate_at = i;
            per_at = j + 1;
            unit = u;
            break;
        }
    }
    if (!rate_at) return;
    std::optional<std::size_t> asked_at;
    // "in a thirty-minute period": the stretch written as one word, its count in letters.
    bool same_in_words = false, other_unit = false;
    std::optional<double> other_in_words;
    static constexpr std::string_view kTimes[] = {"second", "minute", "hour", "day", "week", "month", "year"};
    for (std::size_t k = *per_at + 1; k < s.n; ++k) {
        if (is_word(s.tokens[k])) {
            const std::string& whole = s.tokens[k].lower;
            const std::size_t dash = whole.rfind('-');
            if (dash != std::string::npos && stem(whole.substr(dash + 1)) == unit) {
                if (const auto x = number_word_value(whole.substr(0, dash))) {
                    if (*x == s.tokens[*per_at].value) same_in_words = true;
                    else if (other_in_words && *other_in_words != *x) return;  // two stretches asked about
                    else other_in_words = *x;
                }
                continue;
            }
            const std::string w = stem(whole);
            if (w != unit && std::find(std::begin(kTimes), std::end(kTimes), w) != std::end(kTimes)) other_unit = true;
            continue;
        }
        if (!free_number_at(s, k) || percent_mark(s, k) > 0 || unit_after(k) != unit) continue;
        if (asked_at && s.tokens[*asked_at].value != s.tokens[k].value) return;  // two stretches asked about
        if (!asked_at) asked_at = k;
        else s.used[k] = true;
    }
    // "3.1 prescriptions every ten minutes ... at least 5 in a ten-minute
    // period", or no stretch said again: the count is the mean of the
    // rate's own stretch. A stretch in other words is left to the doubts.
    if (!asked_at) {
        // "... in a twenty-minute period": the rate scaled to that stretch.
        if (other_in_words && !same_in_words && !other_unit) {
            s.place(lam->symbol, InputValue::real(std::round(s.tokens[*rate_at].value * *other_in_words /
                                                             s.tokens[*per_at].value * 1e12) / 1e12));
            s.used[*rate_at] = s.used[*per_at] = true;
            return;
        }
        // A stretch in another unit is left to the doubts, its numbers unread.
        if (other_in_words || other_unit) return;
        place_number(s, *lam, *rate_at, s.tokens[*rate_at].value, true);
        s.used[*rate_at] = s.used[*per_at] = true;
        return;
    }
    if (same_in_words || other_in_words) return;
    const double mean = s.tokens[*rate_at].value * s.tokens[*asked_at].value / s.tokens[*per_at].value;
    if (s.tokens[*asked_at].value == s.tokens[*per_at].value)
        place_number(s, *lam, *rate_at, s.tokens[*rate_at].value, true);
    else
        s.place(lam->symbol, InputValue::real(mean));
    s.used[*rate_at] = s.used[*per_at] = s.used[*asked_at] = true;
}

// "handles 25 calls an hour, and each call is independently a complaint":
// the events counted at the rate are trials, each with its own chance of the
// outcome asked about; their count is a number of trials, no mean count.
// "Each call lasts 4 minutes" says no chance.
static bool each_event_a_trial(const ReadState& s, std::size_t rate_at) {
    if (rate_at + 1 >= s.n || !is_word(s.tokens[rate_at + 1])) return false;
    const std::string counted = normalize_word(s.tokens[rate_at + 1].lower);
    for (std::size_t i = rate_at + 2; i + 2 < s.n; ++i) {
        if (!(word_at(s, i, "each") || word_at(s, i, "every")) || !is_word(s.tokens[i + 1]) ||
            normalize_word(s.tokens[i + 1].lower) != counted)
            continue;
        for (std::size_t k = i + 2; k < s.n && k <= i + 7 && !sentence_end(s.tokens[k]); ++k)
            if (word_at(s, k, "independently") || word_at(s, k, "probability") || word_at(s, k, "chance"))
                return true;
    }
    return false;
}

// "in a minute", "the next hour", "in a given second", "in any single day":
// one stretch of the unit at i, said with no count before it.
static bool one_stretch_said(const ReadState& s, std::size_t i) {
    if (i == 0) return false;
    for (std::string_view w : {"a", "an", "one", "next", "whole", "full"})
        if (word_at(s, i - 1, w)) return true;
    // "a given second", "one particular hour", "any single minute": a word
    // that picks out the one stretch stands between.
    for (std::string_view w : {"given", "particular", "single", "specific"})
        if (word_at(s, i - 1, w)) return i >= 2 && (word_at(s, i - 2, "a") || word_at(s, i - 2, "one") ||
                                                    word_at(s, i - 2, "any") || word_at(s, i - 2, "each"));
    return false;
}

// "2 per minute ... in a 5-minute period", "10 emails an hour ... in the next
// hour": the mean count of a Poisson input is the rate times the stretch
// asked about, in the rate's own unit; a stretch in another unit is left to
// the doubts.
void read_rate_over_stretch(ReadState& s) {
    const ProcedureInput* lam = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (is_scalar_type(in.type) && meaning_has(in, {"mean number of events"})) lam = &in;
    if (!lam) return;
    auto stem = [](std::string w) {
        if (w.size() > 3 && w.back() == 's') w.pop_back();
        return w;
    };
    // The rate: a number, at most two words, then "per", "a", "an" or "each" and the unit.
    std::optional<std::size_t> rate_at;
    std::size_t unit_at = 0;
    std::string unit;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || percent_mark(s, i) > 0) continue;
        for (std::size_t j = i + 1; j < s.n && j <= i + 3; ++j) {
            const std::string& w = s.tokens[j].lower;
            if (!is_word(s.tokens[j])) break;
            // "10 faults in a three-day period" is a count over a stretch, no rate.
            if (w == "in" || w == "over" || w == "during" || w == "within" || w == "for" || w == "on") break;
            // "in a three-hour window" is a stretch, not "a" of a rate.
            auto spelled_stretch = [&](const std::string& next) {
                const std::size_t dash = next.rfind('-');
                return dash != std::string::npos && number_word_value(next.substr(0, dash)).has_value();
            };
            if ((w == "per" || w == "a" || w == "an" || w == "each" || w == "every") && j + 1 < s.n && is_word(s.tokens[j + 1]) &&
                !((w == "a" || w == "an") && spelled_stretch(s.tokens[j + 1].lower))) {
                if (rate_at) return;  // two rates: which one is meant is not clear
                rate_at = i;
                unit_at = j + 1;
                unit = stem(s.tokens[j + 1].lower);
                break;
            }
        }
    }
    if (rate_at) unit = time_unit_name(unit);
    if (!rate_at || unit.size() < 3) return;
    if (each_event_a_trial(s, *rate_at)) {
        s.used[*rate_at] = true;
        s.placed.erase(lam->symbol);
        s.doubt("each counted event is a trial with a chance of its own, so the count is no mean of events");
        return;
    }
    const double rate = s.tokens[*rate_at].value;
    const auto placed = s.placed.find(lam->symbol);
    if (s.used[*rate_at] && (placed == s.placed.end() || !placed->second.is_float() ||
                             placed->second.as_float() != rate))
        return;
    if (!s.used[*rate_at] && placed != s.placed.end()) return;
    // The stretch: a number right before the unit ("a 5-minute period", "in 3 hours").
    std::optional<std::size_t> stretch_at;
    // "a two-hour period": the stretch written as one word, its count in letters.
    std::optional<double> stretch_in_words;
    bool unit_again = false;
    static constexpr std::string_view kTimes[] = {"second", "minute", "hour", "day", "week", "month", "year"};
    const bool unit_of_time = std::find(std::begin(kTimes), std::end(kTimes), unit) != std::end(kTimes);
    // "3 per hour ... in 20 minutes": the one stretch in another unit of a
    // fixed length, as a multiple of the rate's unit.
    struct OtherStretch {
        std::optional<std::size_t> count_at;
        double units = 0.0;
    };
    std::optional<OtherStretch> other_stretch;
    // Before or after the rate, never its own unit: "90 requests a minute"
    // says no stretch ("in an hour ... 1.7 calls an hour" does).
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || (i >= *rate_at && i <= unit_at)) continue;
        // Before the rate, only one stretch of its own unit said with no
        // count ("in an hour"): "a 12-question quiz with 4 options per
        // question" counts the questions, no stretch.
        if (i < *rate_at) {
            unit_again = unit_again || (time_unit_name(stem(s.tokens[i].lower)).rfind(unit, 0) == 0 &&
                                        (word_at(s, i - 1, "a") || word_at(s, i - 1, "an") || word_at(s, i - 1, "one") ||
                                         word_at(s, i - 1, "next") || word_at(s, i - 1, "this")));
            continue;
        }
        if (const std::size_t dash = s.tokens[i].lower.rfind('-'); dash != std::string::npos) {
            const std::string& whole = s.tokens[i].lower;
            if (stem(whole.substr(dash + 1)).rfind(unit, 0) == 0) {
                if (const auto x = number_word_value(whole.substr(0, dash))) {
                    if (stretch_at || stretch_in_words) return;
                    stretch_in_words = *x;
                    continue;
                }
            }
        }
        const std::string w = time_unit_name(stem(s.tokens[i].lower));
        // "a 30-minute window": the count before a dash.
        const bool dashed = i > 1 && s.tokens[i - 1].text == "-" && s.tokens[i - 2].kind == QuestionTokenKind::Number;
        const bool counted = s.tokens[i - 1].kind == QuestionTokenKind::Number || dashed;
        // "3 per hour ... in a day": a stretch in another unit of time is
        // not the rate's own; only units of a fixed length convert.
        if (unit_of_time && w != unit && i > 0 && !word_at(s, i - 1, "per") && !word_at(s, i - 1, "each") &&
            std::find(std::begin(kTimes), std::end(kTimes), w) != std::end(kTimes) &&
            (one_stretch_said(s, i) || counted)) {
            const std::size_t count_at = dashed ? i - 2 : i - 1;
            const bool free_count = !counted || (count_at != *rate_at && !s.used[count_at] && percent_mark(s, count_at) == 0);
            if (!other_stretch && free_count && seconds_in(unit) > 0 && seconds_in(w) > 0) {
                other_stretch = OtherStretch{counted ? std::optional<std::size_t>(count_at) : std::nullopt,
                                             (counted ? s.tokens[count_at].value : 1.0) * seconds_in(w) / seconds_in(unit)};
                continue;
            }
            s.used[*rate_at] = true;
            s.placed.erase(lam->symbol);
            s.doubt(fill("the rate is given per {}, and the question asks about another stretch of time", unit));
            return;
        }
        if (w.rfind(unit, 0) != 0) continue;
        std::size_t k = i;
        if (k > 0 && s.tokens[k - 1].text == "-") --k;
        if (k > 0 && s.tokens[k - 1].kind == QuestionTokenKind::Number && k - 1 != *rate_at) {
            if (stretch_at || stretch_in_words || s.used[k - 1] || percent_mark(s, k - 1) > 0) return;
            stretch_at = k - 1;
        } else if (k > 0 && (word_at(s, k - 1, "next") || word_at(s, k - 1, "this") || word_at(s, k - 1, "one") ||
                             word_at(s, k - 1, "a") || word_at(s, k - 1, "an") || word_at(s, k - 1, "single") ||
                             word_at(s, k - 1, "given") || word_at(s, k - 1, "particular") || word_at(s, k - 1, "any"))) {
            unit_again = true;
        }
    }
    if (other_stretch) {
        s.used[*rate_at] = true;
        if (stretch_at || stretch_in_words || unit_again) {
            // Two stretches in different units: which one is asked about is not clear.
            s.placed.erase(lam->symbol);
            s.doubt(fill("the rate is given per {}, and the question asks about another stretch of time", unit));
            return;
        }
        if (other_stretch->count_at) s.used[*other_stretch->count_at] = true;
        s.place(lam->symbol, InputValue::real(std::round(rate * other_stretch->units * 1e12) / 1e12));
        return;
    }
    if (!stretch_at && !stretch_in_words && !unit_again) return;
    s.used[*rate_at] = true;
    if (stretch_in_words) {
        s.place(lam->symbol, InputValue::real(std::round(rate * *stretch_in_words * 1e12) / 1e12));
    } else if (stretch_at) {
        s.used[*stretch_at] = true;
        // Rounded to 12 digits so that 0.1 per metre over 3 metres is 0.3.
        s.place(lam->symbol, InputValue::real(std::round(rate * s.tokens[*stretch_at].value * 1e12) / 1e12));
    } else {
        s.place(lam->symbol, InputValue::real(rate), written_number(s.tokens[*rate_at]));
    }
}

// Whether the word is a unit of time, singular or plural, written out or short.
static bool time_unit_at(const ReadState& s, std::size_t i) {
    static constexpr std::string_view kUnits[] = {"second", "minute", "hour", "day", "week", "month", "year"};
    if (i >= s.n || !is_word(s.tokens[i])) return false;
    std::string w = s.tokens[i].lower;
    if (w.size() > 3 && w.back() == 's') w.pop_back();
    w = time_unit_name(w);
    return std::find(std::begin(kUnits), std::end(kUnits), w) != std::end(kUnits);
}

// "on average 6 every hour", "about 20 a day", "3 calls each minute": a
// count of events said for one unit of time is the rate of an exponential
// wait, though "average" beside it could name the mean wait. The number
// after "every" ("one every 5 minutes") is the mean wait, and a length of
// time said for a unit ("8 hours a day") no rate; nor is an amount a year
// where no word says events at random or a wait. Said once only.
void read_rate_said_for_one_unit(ReadState& s) {
    const ProcedureInput* rate = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"rate lambda"}); });
    if (!rate || s.placed.contains(rate->symbol)) return;
    bool events = false;
    for (std::size_t i = 0; i < s.n && !events; ++i)
        events = is_word(s.tokens[i]) && (word_in_class(s, "events_at_random", i) || word_in_class(s, "waits_and_lives", i));
    if (!events) return;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0 || !(s.tokens[i].value > 0)) continue;
        for (std::size_t j = i + 1; j < s.n && j <= i + 3; ++j) {
            if (!is_word(s.tokens[j]) || time_unit_at(s, j)) break;
            const std::string& w = s.tokens[j].lower;
            if (w == "in" || w == "over" || w == "during" || w == "within" || w == "for" || w == "on" || w == "of" ||
                w == "than" || w == "after" || w == "before")
                break;
            if (!(w == "per" || w == "a" || w == "an" || w == "each" || w == "every") || !time_unit_at(s, j + 1)) continue;
            // "a 5-minute window": a stretch written with its count is no unit of a rate.
            if (j + 2 < s.n && s.tokens[j + 2].text == "-") break;
            if (at) return;  // two rates: which one is meant is not clear
            at = i;
            break;
        }
    }
    if (!at) return;
    place_number(s, *rate, *at, s.tokens[*at].value, true);
    s.used[*at] = true;
}

// "Town A (n = 11): 3.2, 4.1, ...": "n = 11" where n is no input of this
// capability was set aside unread by the assignments; when it gives the size
// of a placed list it only describes that list.
void reclaim_list_sizes(ReadState& s) {
    std::size_t reclaimed = 0;
    for (std::size_t i = 2; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || !s.used[i] || s.tokens[i - 1].text != "=") continue;
        const QuestionToken& sym = s.tokens[i - 2];
        if (!is_word(sym) || sym.lower != "n" || input_by_symbol(s.procedure, sym)) continue;
        const double x = s.tokens[i].value;
        const bool sizes = std::any_of(s.placed.begin(), s.placed.end(), [&](const auto& kv) {
            if (kv.second.kind() != InputValue::Kind::Json) return false;
            const json::Value& v = kv.second.as_json();
            return v.is_array() && array_depth(v) == 1 && static_cast<double>(v.size()) == x;
        });
        if (sizes) ++reclaimed;
    }
    s.reading.unread -= std::min(s.reading.unread, reclaimed);
}

// "the expected 9:3:3:1 ratio", "weights in the ratio 2:3:5": numbers joined
// by colons are the relative proportions or weights of a list input.
void read_ratio_notation(ReadState& s) {
    const ProcedureInput* target = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && meaning_has(in, {"proportions", "weights"}) && !s.placed.contains(in.symbol))
            target = &in;
    if (!target) return;
    std::vector<std::size_t> run;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || !(s.tokens[i].value > 0)) continue;
        std::vector<std::size_t> here{i};
        std::size_t j = i;
        while (j + 2 < s.n && s.tokens[j + 1].text == ":" && s.tokens[j + 2].kind == QuestionTokenKind::Number &&
               !s.used[j + 2] && s.tokens[j + 2].value > 0) {
            j += 2;
            here.push_back(j);
        }
        if (here.size() < 3) continue;
        if (!run.empty()) return;  // two ratios: which one is meant is not clear
        run = here;
        i = j;
    }
    if (run.empty()) return;
    place_as_list(s, *target, run);
}

// "40% of the loaves are white, 35% brown": shares of a whole a few words
// apart in one clause, with no other number between them, are one run.
bool shares_in_one_sentence(const ReadState& s, std::size_t from, std::size_t to) {
    if (to - from > 10) return false;
    for (std::size_t k = from + 1; k < to; ++k)
        if (sentence_end(s.tokens[k]) || s.tokens[k].text == ";" || s.tokens[k].text == ":" ||
            s.tokens[k].kind == QuestionTokenKind::Number || s.tokens[k].kind == QuestionTokenKind::List)
            return false;
    return true;
}

// "25% red, 30% blue, 45% green", "expected 45%, 40%, 11%, 4%": shares
// written as percentages that make up the whole (100%) are the expected
// proportions, never counts; a lone other percentage ("at the 5% level")
// stands apart from them.
void read_percent_shares(ReadState& s) {
    const ProcedureInput* target = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && meaning_has(in, {"proportions", "weights"}) && !s.placed.contains(in.symbol))
            target = &in;
    if (!target) return;
    // Shares a few words apart are expected proportions; weights so written
    // ("coursework (weight 30%), a test (20%)") stay as they were read.
    const bool apart = meaning_has(*target, {"proportions"});
    std::vector<std::vector<std::size_t>> runs;
    std::size_t last = 0;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number) continue;
        const bool share = !s.used[i] && percent_mark(s, i) > 0 && s.tokens[i].value > 0 && s.tokens[i].value <= 100;
        if (!share) {
            last = 0;
            continue;
        }
        if (runs.empty() || last == 0 || (i - last > 5 && !(apart && shares_in_one_sentence(s, last, i))))
            runs.emplace_back();
        runs.back().push_back(i);
        last = i;
    }
    const std::vector<std::size_t>* whole = nullptr;
    for (const auto& run : runs) {
        double sum = 0.0;
        for (std::size_t i : run) sum += s.tokens[i].value;
        if (run.size() < 2 || std::fabs(sum - 100.0) > 0.5) continue;
        if (whole) return;  // two sets of shares: which one is expected is not clear
        whole = &run;
    }
    if (!whole) return;
    json::Value v = json::Value::array();
    for (std::size_t i : *whole) {
        v.push_back(json::Value(s.tokens[i].value / 100.0));
        for (std::size_t k = i; k <= i + percent_mark(s, i); ++k) s.used[k] = true;
    }
    s.place(target->symbol, InputValue::of_json(std::move(v)));
}

}  // namespace reader

}  // namespace qv
