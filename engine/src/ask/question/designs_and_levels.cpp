// Design notation and the cells of levels: four-cell tables, numbered
// values, factor levels written around their values.
#include "ask/question/cell_notation.h"
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// A 2 x 2 table written cell by cell, for a matrix input of that shape.
void read_four_cells(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "matrix" || s.placed.contains(in.symbol) || in.meaning.find("2 x 2") == std::string::npos) continue;
        const auto table = find_four_cells(s.tokens, s.used);
        if (!table) break;
        place_table(s, in, table->cells, table->tokens);
        return;
    }
    // A table of counts of any shape takes the four lettered cells too, before
    // "a = 30" is read as a stray assignment.
    read_lettered_cells(s);
}

// A symbol with a count after it ("R2" gives R and 2); none otherwise.
std::optional<std::pair<std::string, int>> numbered_symbol(std::string_view text) {
    std::size_t cut = 0;
    while (cut < text.size() && std::isalpha(static_cast<unsigned char>(text[cut]))) ++cut;
    if (cut == 0 || cut == text.size() || text.size() - cut > 2) return std::nullopt;
    int k = 0;
    for (std::size_t i = cut; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        k = k * 10 + (text[i] - '0');
    }
    return std::pair{std::string(text.substr(0, cut)), k};
}

// "R1 = 0.999, R2 = 0.995, R3 = 0.990": single values under one symbol
// numbered 1, 2, 3, ... are the entries of the list input of that symbol,
// when the capability has no input written with the numbers itself.
void read_numbered_values(ReadState& s) {
    auto value_at = [&](std::size_t i, const std::string& stem, int k) -> bool {
        if (i + 2 >= s.n || s.used[i] || s.used[i + 2] || !is_word(s.tokens[i])) return false;
        const auto sym = numbered_symbol(s.tokens[i].text);
        if (!sym || sym->first != stem || sym->second != k) return false;
        if (s.tokens[i + 1].text != "=" || s.tokens[i + 2].kind != QuestionTokenKind::Number) return false;
        // The value stands alone: a separator or the end follows it, no unit, per cent or list.
        if (i + 3 >= s.n) return true;
        const QuestionToken& next = s.tokens[i + 3];
        if (next.text == "," || next.text == ";" || next.text == "." || next.text == ":" || next.lower == "and")
            return true;
        // "R3 = 0.58 in parallel", "p3 = 0.2 are independent": a word that goes on
        // the sentence about all of them, not a unit ("in" then a word, not "in.").
        static constexpr std::string_view kGoesOn[] = {"in", "are", "all", "connected", "respectively", "each"};
        return is_word(next) &&
               std::find(std::begin(kGoesOn), std::end(kGoesOn), next.lower) != std::end(kGoesOn) &&
               i + 4 < s.n && is_word(s.tokens[i + 4]);
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const auto first = numbered_symbol(s.tokens[i].text);
        if (!first || first->second != 1 || !value_at(i, first->first, 1)) continue;
        std::vector<std::size_t> at{i};
        for (std::size_t j = i + 3; j < s.n;) {
            std::size_t next = j;
            if (s.tokens[next].text == "," || s.tokens[next].text == ";") ++next;
            if (next < s.n && s.tokens[next].lower == "and") ++next;
            if (!value_at(next, first->first, static_cast<int>(at.size()) + 1)) break;
            at.push_back(next);
            j = next + 3;
        }
        if (at.size() < 2) continue;
        const std::string stem = lower_text(first->first);
        const ProcedureInput* list = nullptr;
        bool numbered_input = false;
        for (const ProcedureInput& in : s.procedure.inputs) {
            const std::string sym = lower_text(in.symbol);
            if (sym == stem && in.type == "vector") list = &in;
            if (sym.size() > stem.size() && sym.starts_with(stem) && numbered_symbol(sym)) numbered_input = true;
        }
        if (!list || numbered_input || s.placed.contains(list->symbol)) continue;
        json::Value v = json::Value::array(), w = json::Value::array();
        for (std::size_t k : at) {
            v.push_back(json::Value(s.tokens[k + 2].value));
            w.push_back(written_number(s.tokens[k + 2]));
            for (std::size_t m = k; m <= k + 2; ++m) s.used[m] = true;
        }
        s.place(list->symbol, InputValue::of_json(std::move(v)), std::move(w));
        i = at.back() + 2;
    }
}

// The k of a capability named for a two-level design "2^k ..."; 0 for any other.
int design_factors(const Procedure& p) {
    const std::size_t at = p.name.find("2^");
    if (at == std::string::npos || at + 2 >= p.name.size()) return 0;
    const char k = p.name[at + 2];
    return k >= '2' && k <= '9' ? k - '0' : 0;
}

// The response list of a two- or three-factor two-level design, when the
// capability is one and the list is not yet placed; its k in `k`.
const ProcedureInput* unplaced_design_response(const ReadState& s, int& k) {
    k = design_factors(s.procedure);
    if (k < 2 || k > 3) return nullptr;
    const ProcedureInput* y = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && in.min_length && *in.min_length == (1u << k)) y = &in;
    return y && !s.placed.contains(y->symbol) ? y : nullptr;
}

// The response of a run whose label spans [label, eq): "a = 59", or, when
// loose, "a: 59", "(1) 30", "ab gave a rise of 5.8", "134 for a", "120 for run (1)".
std::optional<std::size_t> run_value_at(const ReadState& s, std::size_t label, std::size_t eq, bool loose) {
    auto free_at = [&](std::size_t k) {
        return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number && !s.used[k];
    };
    if (eq < s.n && (s.tokens[eq].text == "=" || (loose && s.tokens[eq].text == ":"))) {
        if (free_at(eq + 1)) return eq + 1;
        return std::nullopt;
    }
    if (!loose) return std::nullopt;
    // "a 36, b 33": the value stands alone, unlike "a 2 by 2 design".
    auto alone = [&](std::size_t k) {
        return k + 1 >= s.n || s.tokens[k + 1].text == "," || s.tokens[k + 1].text == ";" ||
               s.tokens[k + 1].text == "." || s.tokens[k + 1].lower == "and";
    };
    if (free_at(eq)) return alone(eq) ? std::optional<std::size_t>(eq) : std::nullopt;
    static constexpr std::string_view kGave[] = {"gave", "gives", "yielded", "yields", "produced", "scored"};
    if (eq < s.n && std::find(std::begin(kGave), std::end(kGave), s.tokens[eq].lower) != std::end(kGave))
        for (std::size_t k = eq + 1; k < s.n && k <= eq + 4; ++k) {
            if (free_at(k)) return k;
            if (!is_word(s.tokens[k])) break;
        }
    std::size_t f = label;
    if (f > 0 && s.tokens[f - 1].lower == "run") --f;
    if (f >= 2 && s.tokens[f - 1].lower == "for" && free_at(f - 2)) return f - 2;
    // "61% at (1), 67% at a": the value before "at", a percent sign between.
    if (f >= 2 && s.tokens[f - 1].lower == "at") {
        if (free_at(f - 2)) return f - 2;
        if (f >= 3 && s.tokens[f - 2].text == "%" && free_at(f - 3)) return f - 3;
    }
    return std::nullopt;
}

// "2 by 2", "2 by 2 by 2", "2 squared", "2 cubed", "a 2 level design",
// "2-level": the size of a two-level design said in words names the design,
// not a value.
void read_design_notation_in_words(ReadState& s, int k) {
    auto two = [&](std::size_t i) {
        return i < s.n && s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].value == 2.0 && !s.used[i];
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!two(i)) continue;
        std::size_t j = i;
        int twos = 1;
        while (word_at(s, j + 1, "by") && two(j + 2)) j += 2, ++twos;
        if (twos == k) {
            for (std::size_t m = i; m <= j; m += 2) s.used[m] = true;
            continue;
        }
        if ((k == 2 && word_at(s, i + 1, "squared")) || (k == 3 && word_at(s, i + 1, "cubed"))) {
            s.used[i] = true;
            continue;
        }
        std::size_t l = i + 1;
        if (l < s.n && s.tokens[l].text == "-" && !s.tokens[l].space_before) ++l;
        if (word_at(s, l, "level") || word_at(s, l, "levels")) s.used[i] = true;
    }
    // "with one replicate", "1 replication": the design is unreplicated.
    for (std::size_t i = 0; i + 1 < s.n; ++i)
        if (s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].value == 1.0 && !s.used[i] &&
            (word_at(s, i + 1, "replicate") || word_at(s, i + 1, "replication")))
            s.used[i] = true;
}

// "2^2", "2²", "2×2×2", "2x2x2", "with 3 factors", "(1)": the notation of a
// two-level design names the design and its runs. In "(1) = 47, a = 59,
// b = 50, ab = 64" the runs' labels say each response's place in standard
// order, whatever order they are written in.
void read_design_notation(ReadState& s) {
    const int k = design_factors(s.procedure);
    if (k == 0) return;
    auto number_is = [&](std::size_t i, double v) {
        return i < s.n && s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].value == v && !s.used[i];
    };
    const std::string power = k == 2 ? "\u00b2" : k == 3 ? "\u00b3" : "";
    std::string times_word;
    for (int r = 1; r < k; ++r) times_word += "x2";
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!number_is(i, 2.0) && !number_is(i, k)) continue;
        if (number_is(i, 2.0) && i + 1 < s.n) {
            const QuestionToken& next = s.tokens[i + 1];
            if (next.text == "^" && number_is(i + 2, k)) {
                s.used[i] = s.used[i + 2] = true;
                continue;
            }
            if (!power.empty() && next.text == power) {
                s.used[i] = true;
                continue;
            }
            if (next.lower == times_word) {
                s.used[i] = true;
                continue;
            }
            std::size_t j = i;
            int twos = 1;
            while (j + 2 < s.n && s.tokens[j + 1].text == "*" && number_is(j + 2, 2.0)) j += 2, ++twos;
            if (twos == k) {
                for (std::size_t m = i; m <= j; m += 2) s.used[m] = true;
                continue;
            }
        }
        if (number_is(i, k) && i + 1 < s.n && (s.tokens[i + 1].lower == "factors" || s.tokens[i + 1].lower == "factor"))
            s.used[i] = true;
    }
    read_design_notation_in_words(s, k);
    // The runs' labels in standard order: (1), a, b, ab, c, ac, bc, abc, ...
    std::vector<std::string> labels{"(1)"};
    for (int f = 0; f < k; ++f) {
        const std::string letter(1, static_cast<char>('a' + f));
        const std::size_t before = labels.size();
        labels.push_back(letter);
        for (std::size_t r = 1; r < before; ++r) labels.push_back(labels[r] + letter);
    }
    const bool says_labels = std::any_of(s.tokens.begin(), s.tokens.end(), [](const QuestionToken& t) {
        return t.lower == "ab";
    });
    if (!says_labels) return;
    std::vector<std::optional<std::size_t>> value_of(labels.size());
    std::vector<std::size_t> taken;
    bool clash = false;
    // Runs labelled with "=" first; the looser ways of writing a run's value
    // only when those do not give every run.
    for (const bool loose : {false, true}) {
    if (loose) {
        if (!clash && std::all_of(value_of.begin(), value_of.end(), [](const auto& v) { return v.has_value(); })) break;
        value_of.assign(labels.size(), std::nullopt);
        taken.clear();
        clash = false;
    }
    // "... 75 for ab.": a label may stand last but one.
    for (std::size_t i = 0; i + (loose ? 1 : 2) < s.n; ++i) {
        std::size_t label = labels.size(), eq = i + 1;
        // The first pass marks the 1 of "(1)" as read.
        const bool one = number_is(i + 1, 1.0) || (loose && s.tokens[i + 1].kind == QuestionTokenKind::Number &&
                                                     s.tokens[i + 1].value == 1.0);
        if (s.tokens[i].text == "(" && one && i + 2 < s.n && s.tokens[i + 2].text == ")") {
            // "(1)" names the run with every factor low.
            s.used[i + 1] = true;
            label = 0;
            eq = i + 3;
        } else if (is_word(s.tokens[i])) {
            for (std::size_t l = 1; l < labels.size(); ++l)
                if (s.tokens[i].lower == labels[l]) label = l;
        }
        if (label == labels.size()) continue;
        const std::optional<std::size_t> at = run_value_at(s, i, eq, loose);
        if (!at) continue;
        if (value_of[label] || std::find(taken.begin(), taken.end(), *at) != taken.end()) clash = true;
        value_of[label] = *at;
        taken.push_back(*at);
    }
    }
    const ProcedureInput* y = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && in.min_length && *in.min_length == labels.size()) y = &in;
    const bool all = std::all_of(value_of.begin(), value_of.end(), [](const auto& v) { return v.has_value(); });
    if (!y || clash || !all || s.placed.contains(y->symbol)) return;
    json::Value value = json::Value::array(), written = json::Value::array();
    for (const auto& at : value_of) {
        value.push_back(json::Value(s.tokens[*at].value));
        written.push_back(written_number(s.tokens[*at]));
    }
    for (std::size_t i : taken) s.used[i] = true;
    s.place(y->symbol, InputValue::of_json(std::move(value)), std::move(written));
}

// "both low = 410; A high, B low = 455; A low, B high = 432; both high = 498",
// "A high only = 6.8": the runs of a two-level design named by the levels of
// their factors, lettered A, B, C. A factor the label leaves out is low only
// after "only"; every run must be named once.
void read_level_cells(ReadState& s) {
    const int k = design_factors(s.procedure);
    if (k < 2 || k > 3) return;
    const ProcedureInput* y = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && in.min_length && *in.min_length == (1u << k)) y = &in;
    if (!y || s.placed.contains(y->symbol)) return;
    auto label_word = [&](const QuestionToken& t) {
        static constexpr std::string_view kWords[] = {"a",   "b",   "c",    "high", "low", "both", "all",
                                                      "only", "and", ",",   "=",    ":",   "-"};
        return std::find(std::begin(kWords), std::end(kWords), t.lower) != std::end(kWords);
    };
    std::vector<std::optional<std::size_t>> value_of(std::size_t{1} << k);
    std::vector<std::size_t> labels;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        std::size_t from = i;
        while (from > 0 && label_word(s.tokens[from - 1]) && !s.used[from - 1]) --from;
        // Each factor's level: -1 unsaid, 0 low, 1 high.
        std::vector<int> level(static_cast<std::size_t>(k), -1);
        bool only = false, any = false;
        for (std::size_t j = from; j < i; ++j) {
            const std::string& w = s.tokens[j].lower;
            if (w == "only") only = true;
            if (w != "high" && w != "low") continue;
            any = true;
            const int v = w == "high" ? 1 : 0;
            const std::string& before = j > from ? s.tokens[j - 1].lower : std::string();
            if (before == "both" || before == "all") {
                std::fill(level.begin(), level.end(), v);
            } else if (before.size() == 1 && before[0] >= 'a' && before[0] < 'a' + k) {
                // "A and C high": every letter joined before the level.
                for (std::size_t b = j - 1; b >= from; b -= 2) {
                    const std::string& l = s.tokens[b].lower;
                    if (l.size() != 1 || l[0] < 'a' || l[0] >= 'a' + k) break;
                    level[static_cast<std::size_t>(l[0] - 'a')] = v;
                    if (b < from + 2 || s.tokens[b - 1].lower != "and") break;
                }
            } else {
                return;  // a level not tied to a lettered factor
            }
        }
        if (!any) continue;
        std::size_t run = 0;
        for (int f = 0; f < k; ++f) {
            int v = level[static_cast<std::size_t>(f)];
            if (v < 0 && !only) return;
            if (v == 1) run |= std::size_t{1} << f;
        }
        // Standard order: (1), a, b, ab, c, ...; the bits of a run's high factors give its place.
        if (value_of[run]) return;
        value_of[run] = i;
        for (std::size_t j = from; j < i; ++j) labels.push_back(j);
    }
    if (!std::all_of(value_of.begin(), value_of.end(), [](const auto& v) { return v.has_value(); })) return;
    json::Value value = json::Value::array(), written = json::Value::array();
    for (const auto& at : value_of) {
        value.push_back(json::Value(s.tokens[*at].value));
        written.push_back(written_number(s.tokens[*at]));
        s.used[*at] = true;
    }
    s.reading.table_tokens.insert(s.reading.table_tokens.end(), labels.begin(), labels.end());
    std::sort(s.reading.table_tokens.begin(), s.reading.table_tokens.end());
    s.place(y->symbol, InputValue::of_json(std::move(value)), std::move(written));
}

// "3.2 with both factors low, 4.1 with only A high, ...", "neither on 840, A
// only 710, B only 790, both 620": the runs of a two-level design named in
// words before or after their responses. "neither"/"none" is every factor
// low, "both"/"all" every factor at the level said (high when none is said),
// letters with "only" those factors high and the rest low; "on"/"off" are
// the levels. Every run must be named exactly once, or nothing is read.
void read_level_words_around_values(ReadState& s) {
    const int k = design_factors(s.procedure);
    if (k < 2 || k > 3) return;
    const ProcedureInput* y = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "vector" && in.min_length && *in.min_length == (1u << k)) y = &in;
    if (!y || s.placed.contains(y->symbol)) return;
    auto letter = [&](const std::string& w) { return w.size() == 1 && w[0] >= 'a' && w[0] < 'a' + k; };
    auto vocabulary = [&](const QuestionToken& t) {
        static constexpr std::string_view kWords[] = {"high", "low",  "on",     "off",     "only",  "both",   "all",
                                                      "neither", "none", "and",  "at",      "the",   "level", "levels",
                                                      "factor",  "factors", "set", "alone", "just", "is", "are"};
        return is_word(t) && (letter(t.lower) ||
                              std::find(std::begin(kWords), std::end(kWords), t.lower) != std::end(kWords));
    };
    auto separator = [](const QuestionToken& t) { return t.text == "," || t.text == ";" || t.text == "." || t.text == ":"; };
    // The run a label names, or -1 when it names none, -2 when it cannot be read.
    auto run_of = [&](std::size_t from, std::size_t to) -> long {
        std::vector<int> level(static_cast<std::size_t>(k), -1);
        bool only = false, every = false, none = false, any_letter = false;
        int said = -1;  // a level word not tied to a letter
        for (std::size_t j = from; j < to; ++j) {
            const std::string& w = s.tokens[j].lower;
            if (w == "only" || w == "alone" || w == "just") only = true;
            else if (w == "both" || w == "all") every = true;
            else if (w == "neither" || w == "none") none = true;
            else if (letter(w)) any_letter = true;
            else if (w == "high" || w == "low" || w == "on" || w == "off") {
                const int v = (w == "high" || w == "on") ? 1 : 0;
                // "A high", "B low": the level after a letter is that letter's.
                if (j > from && letter(s.tokens[j - 1].lower) && !every) level[static_cast<std::size_t>(s.tokens[j - 1].lower[0] - 'a')] = v;
                else said = v;
            }
        }
        if (!only && !every && !none && !any_letter && said < 0) return -1;
        std::size_t run = 0;
        // "neither on", "none high": no factor at its high level.
        if (none) {
            if (any_letter || every || said == 0) return -2;
            return 0;
        }
        if (every) {
            if (any_letter) return -2;
            return said == 0 ? 0 : static_cast<long>((std::size_t{1} << k) - 1);
        }
        if (!any_letter) return -2;
        for (std::size_t j = from; j < to; ++j)
            if (letter(s.tokens[j].lower) && level[static_cast<std::size_t>(s.tokens[j].lower[0] - 'a')] < 0 && only)
                level[static_cast<std::size_t>(s.tokens[j].lower[0] - 'a')] = said == 0 ? 0 : 1;
        for (int f = 0; f < k; ++f) {
            int v = level[static_cast<std::size_t>(f)];
            if (v < 0 && !only) return -2;
            if (v == 1) run |= std::size_t{1} << f;
        }
        return static_cast<long>(run);
    };
    std::vector<std::optional<std::size_t>> value_of(std::size_t{1} << k);
    std::vector<std::size_t> labels;
    for (const bool after : {false, true}) {
        value_of.assign(value_of.size(), std::nullopt);
        labels.clear();
        bool failed = false;
        for (std::size_t i = 0; i < s.n && !failed; ++i) {
            if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
            std::size_t from = i, to = i;
            if (after) {
                // "3.2 t/ha with both factors low": a unit may stand before "with".
                std::size_t j = i + 1;
                while (j < s.n && j <= i + 3 && !separator(s.tokens[j]) && s.tokens[j].kind != QuestionTokenKind::Number &&
                       !word_at(s, j, "with") && !word_at(s, j, "when"))
                    ++j;
                if (!(word_at(s, j, "with") || word_at(s, j, "when"))) continue;
                from = j + 1;
                to = from;
                while (to < s.n && vocabulary(s.tokens[to])) ++to;
            } else {
                while (from > 0 && vocabulary(s.tokens[from - 1]) && !s.used[from - 1]) --from;
                if (from > 0 && !separator(s.tokens[from - 1]) && s.tokens[from - 1].kind != QuestionTokenKind::Number)
                    continue;
            }
            if (from == to) continue;
            const long run = run_of(from, to);
            if (run == -1) continue;
            if (run == -2 || value_of[static_cast<std::size_t>(run)]) {
                failed = true;
                break;
            }
            value_of[static_cast<std::size_t>(run)] = i;
            for (std::size_t j = from; j < to; ++j) labels.push_back(j);
        }
        if (!failed && std::all_of(value_of.begin(), value_of.end(), [](const auto& v) { return v.has_value(); })) break;
        if (after) return;
    }
    json::Value value = json::Value::array(), written = json::Value::array();
    for (const auto& at : value_of) {
        value.push_back(json::Value(s.tokens[*at].value));
        written.push_back(written_number(s.tokens[*at]));
        s.used[*at] = true;
    }
    s.reading.table_tokens.insert(s.reading.table_tokens.end(), labels.begin(), labels.end());
    std::sort(s.reading.table_tokens.begin(), s.reading.table_tokens.end());
    s.place(y->symbol, InputValue::of_json(std::move(value)), std::move(written));
}

// "caching (A) and compression (B) ... neither: 62; caching only: 71; ...",
// "oven temperature (factor A: low/high) ... low temp & short time: 42",
namespace {

// The factors of a two-level design as the question names them, and the runs read by those names.
struct NamedLevels {
    struct Factor {
        std::vector<std::string> names;
        std::vector<std::string> levels[2];
    };
    ReadState& s;
    int k;
    std::vector<Factor> factors{};
    std::vector<std::size_t> level_pairs{};  // "no/yes": words of the design, not negations

    // A capital letter alone is a factor's letter; "a" may be the article.
    int letter_at(std::size_t i) const {
        if (i >= s.n || !is_word(s.tokens[i]) || s.tokens[i].text.size() != 1) return -1;
        const char c = s.tokens[i].text[0];
        return c >= 'A' && c < 'A' + k ? c - 'A' : -1;
    }
    bool stop(std::size_t i) const {
        if (i >= s.n || !is_word(s.tokens[i])) return true;
        static constexpr std::string_view kNot[] = {"factor", "factors", "two", "level", "levels", "each", "and",
                                                    "is", "are", "with", "of", "the", "a", "an", "at"};
        return letter_at(i) >= 0 || std::find(std::begin(kNot), std::end(kNot), s.tokens[i].lower) != std::end(kNot);
    }
    void add_name(int f, std::size_t i) {
        if (char_count(s.tokens[i].lower) >= 3) factors[static_cast<std::size_t>(f)].names.push_back(s.tokens[i].lower);
    }
    // "low/high", "(off/on)": a pair of levels, low first.
    bool levels_at(std::size_t i, int f) {
        if (i + 2 < s.n && is_word(s.tokens[i]) && s.tokens[i + 1].text == "/" && is_word(s.tokens[i + 2])) {
            factors[static_cast<std::size_t>(f)].levels[0].push_back(s.tokens[i].lower);
            factors[static_cast<std::size_t>(f)].levels[1].push_back(s.tokens[i + 2].lower);
            level_pairs.insert(level_pairs.end(), {i, i + 2});
            return true;
        }
        return false;
    }
    static bool same_word(const std::string& a, const std::string& b) {
        if (a == b) return true;
        const std::size_t n = std::min(a.size(), b.size());
        return n >= 4 && a.compare(0, n, b, 0, n) == 0;
    }
    int name_of(const std::string& w) const {
        int found = -1;
        for (int f = 0; f < k; ++f)
            for (const std::string& n : factors[static_cast<std::size_t>(f)].names)
                if (same_word(w, n)) {
                    if (found >= 0 && found != f) return -2;
                    found = f;
                }
        return found;
    }
    // A level said for one factor only: its factor and level.
    std::pair<int, int> stated_level(const std::string& w) const {
        std::pair<int, int> found{-1, -1};
        for (int f = 0; f < k; ++f)
            for (int v = 0; v < 2; ++v)
                for (const std::string& l : factors[static_cast<std::size_t>(f)].levels[v])
                    if (w == l) {
                        if (found.first >= 0 && found.first != f) return {-2, -1};
                        found = {f, v};
                    }
        return found;
    }
    static int generic_level(const std::string& w) {
        if (w == "low" || w == "off" || w == "short" || w == "small") return 0;
        if (w == "high" || w == "on" || w == "long" || w == "large") return 1;
        return -1;
    }
    static bool separator(const QuestionToken& t) {
        return t.text == "," || t.text == ";" || t.text == "." || t.text == ":" || t.text == "(" || t.text == ")" ||
               t.text == "?" || t.text == "=";
    }
    // The run a label names: -1 when it names none.
    long run_of(std::size_t from, std::size_t to) const {
        std::vector<std::string> words;
        for (std::size_t j = from; j < to; ++j)
            if (is_word(s.tokens[j]))
                for (const std::string& w : split_at(s.tokens[j].lower, '-'))
                    if (!w.empty()) words.push_back(w);
        std::vector<int> level(static_cast<std::size_t>(k), -1);
        bool none = false, every = false, conflict = false, any = false;
        int every_level = 1, pending = -1, last_named = -1;
        auto set = [&](int f, int v) {
            int& l = level[static_cast<std::size_t>(f)];
            if (l >= 0 && l != v) conflict = true;
            l = v;
            any = true;
        };
        for (std::size_t j = 0; j < words.size(); ++j) {
            const std::string& w = words[j];
            const std::string next = j + 1 < words.size() ? words[j + 1] : std::string();
            const int named = name_of(w);
            if (named == -2) return -1;
            // "(B: none/drip) ... low-none": a level said for a factor is that factor's.
            if (const auto [f, v] = stated_level(w); f >= 0 && named < 0) {
                set(f, v);
                last_named = -1;
                pending = -1;
                continue;
            }
            if (w == "neither" || w == "none" || w == "nothing") {
                none = true;
                continue;
            }
            if (w == "both" || w == "all") {
                every = true;
                continue;
            }
            if ((w == "no" || w == "without" || w == "non") && name_of(next) >= 0) continue;
            if (named >= 0) {
                const bool negated = j > 0 && (words[j - 1] == "no" || words[j - 1] == "without" || words[j - 1] == "non");
                if (negated) set(named, 0);
                else if (pending >= 0) set(named, pending);
                else if (level[static_cast<std::size_t>(named)] < 0) set(named, 1);
                pending = -1;
                last_named = named;
                continue;
            }
            const auto [f, v] = stated_level(w);
            if (f >= 0) {
                set(f, v);
                last_named = -1;
                pending = -1;
                continue;
            }
            const int g = generic_level(w);
            if (g >= 0 || f == -2) {
                const int gv = g >= 0 ? g : (w == "off" || w == "no" ? 0 : 1);
                if (name_of(next) >= 0) pending = gv;
                else if (last_named >= 0) {
                    level[static_cast<std::size_t>(last_named)] = gv;
                    last_named = -1;
                } else if (every) every_level = gv;
                continue;
            }
            last_named = -1;
        }
        if (conflict) return -1;
        if (none) return any || every ? -1 : 0;
        if (every) return any ? -1 : every_level == 1 ? static_cast<long>((std::size_t{1} << k) - 1) : 0;
        if (!any) return -1;
        std::size_t run = 0;
        for (int f = 0; f < k; ++f)
            if (level[static_cast<std::size_t>(f)] == 1) run |= std::size_t{1} << f;
        return static_cast<long>(run);
    }
    // "all three 67": the count of factors after "all" is part of the label.
    bool all_count(std::size_t i) const {
        return i > 0 && s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].value == k &&
               word_at(s, i - 1, "all");
    }

    // Each factor's letter with its name and levels, before or after it.
    void read_factors() {
        for (std::size_t i = 0; i < s.n; ++i) {
            const int f = letter_at(i);
            if (f < 0) continue;
            std::size_t j = i + 1;
            if (j < s.n && (s.tokens[j].text == ":" || s.tokens[j].text == "=")) ++j;
            // After the letter: its name and levels ("A = caching (off/on)", "A fertiliser (no/yes)", "A: low/high").
            if (!levels_at(j, f))
                for (std::size_t m = j; m < s.n && m < j + 3 && !stop(m); ++m) {
                    add_name(f, m);
                    if (levels_at(m + 1, f) || (m + 1 < s.n && s.tokens[m + 1].text == "(" && levels_at(m + 2, f))) break;
                }
            // Before it: "caching (A)", "two oven temperatures (factor A: ...)", "Sugar is factor A".
            std::size_t b = i;
            if (b > 0 && word_at(s, b - 1, "factor")) --b;
            if (b > 0 && (s.tokens[b - 1].text == "(" || word_at(s, b - 1, "is") || word_at(s, b - 1, "="))) {
                --b;
                if (s.tokens[b].text == "(") levels_at(i + 2, f);
                for (std::size_t m = b, steps = 0; m > 0 && steps < 3 && !stop(m - 1); --m, ++steps) add_name(f, m - 1);
            }
        }
        // "each off/on": levels said once for every factor.
        for (std::size_t i = 0; i + 1 < s.n; ++i)
            if (word_at(s, i, "each") || word_at(s, i, "both") || word_at(s, i, "all")) {
                std::size_t j = i + 1;
                if (word_at(s, j, "at")) ++j;
                for (int f = 0; f < k; ++f)
                    if (factors[static_cast<std::size_t>(f)].levels[0].empty()) levels_at(j, f);
            }
    }

    // The value after each label that names one run; every run named once, or nothing is read.
    void place_runs(const ProcedureInput* y) {
        std::vector<std::optional<std::size_t>> value_of(std::size_t{1} << k);
        std::vector<std::size_t> labels;
        for (std::size_t i = 1; i < s.n; ++i) {
            if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i] || all_count(i)) continue;
            std::size_t to = i;
            if (s.tokens[to - 1].text == ":" || s.tokens[to - 1].text == "=") --to;
            std::size_t from = to;
            while (from > 0 && from + 8 > to && !separator(s.tokens[from - 1]) &&
                   (s.tokens[from - 1].kind != QuestionTokenKind::Number || all_count(from - 1)))
                --from;
            if (from == to) continue;
            const long run = run_of(from, to);
            if (run < 0) continue;
            if (value_of[static_cast<std::size_t>(run)]) return;
            value_of[static_cast<std::size_t>(run)] = i;
            for (std::size_t j = from; j < to; ++j) labels.push_back(j);
        }
        if (!std::all_of(value_of.begin(), value_of.end(), [](const auto& v) { return v.has_value(); })) return;
        json::Value value = json::Value::array(), written = json::Value::array();
        for (const auto& at : value_of) {
            value.push_back(json::Value(s.tokens[*at].value));
            written.push_back(written_number(s.tokens[*at]));
            s.used[*at] = true;
        }
        for (std::size_t j : labels)
            if (all_count(j)) s.used[j] = true;
        s.reading.table_tokens.insert(s.reading.table_tokens.end(), labels.begin(), labels.end());
        s.reading.table_tokens.insert(s.reading.table_tokens.end(), level_pairs.begin(), level_pairs.end());
        std::sort(s.reading.table_tokens.begin(), s.reading.table_tokens.end());
        s.place(y->symbol, InputValue::of_json(std::move(value)), std::move(written));
    }
};

}  // namespace

// "Sugar is factor A ... low sugar & high oven temp 5.8": the runs of a
// two-level design named by their factors' names or levels, where the
// question ties each name and each pair of levels to the factor's letter. A
// factor a label leaves out is low; "no" or "without" before a name is low,
// "neither", "none" or "nothing" every factor low, "both" or "all" every
// factor high. Every run must be named exactly once, or nothing is read.
void read_named_level_cells(ReadState& s) {
    int k = 0;
    const ProcedureInput* y = unplaced_design_response(s, k);
    if (!y) return;
    NamedLevels named{s, k, std::vector<NamedLevels::Factor>(static_cast<std::size_t>(k))};
    named.read_factors();
    for (const NamedLevels::Factor& f : named.factors)
        if (f.names.empty() && f.levels[0].empty()) return;
    named.place_runs(y);
}

}  // namespace reader

}  // namespace qv
