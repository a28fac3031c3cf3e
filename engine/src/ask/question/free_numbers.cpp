// Numbers left free after the other readers, placed by their words and
// order; squared symbols and own abbreviations.
#include "ask/question/reader.h"
#include "ask/question/scene_numbers.h"
#include "ask/question/stated_results.h"
#include "ask/tokens_memo.h"

namespace qv {

namespace reader {

// "an effect size of 0.55 power of 95% alpha of 1%": a number its label gives
// through "of", with the next label and its own "of" right after it and no
// mark between, is followed by the next number's words, not
// its own. "7 defects of 50" and "0.55, power of 95%" keep their words after.
bool next_label_follows(const ReadState& s, std::size_t i, std::size_t extra) {
    auto link = [&](std::size_t k) { return word_at(s, k, "of"); };
    if (i == 0 || !link(i - 1)) return false;
    const std::size_t from = i + extra + 1;
    std::size_t k = from;
    while (k < s.n && k < from + 4 && is_word(s.tokens[k]) && !link(k) && !word_at(s, k, "and")) ++k;
    return k > from && link(k) && k + 1 < s.n && s.tokens[k + 1].kind == QuestionTokenKind::Number;
}

// The words that say what the number at i is: those around it, or only those
// before it when the next label follows it.
std::vector<WeightedWord> own_context_words(const ReadState& s, std::size_t i, std::size_t extra) {
    std::vector<WeightedWord> out = context_words(s.tokens, next_label_follows(s, i, extra) ? i + extra + 1 : s.n, i, extra);
    // "The population standard deviation is known, it is 15": a number said
    // of a pronoun after a comma is the value the clause before it names.
    std::size_t comma = 0;
    if (i >= 3 && (word_at(s, i - 1, "it's") || word_at(s, i - 1, "it\u2019s"))) comma = i - 2;
    else if (i >= 4 && (word_at(s, i - 1, "is") || word_at(s, i - 1, "was")) &&
             (word_at(s, i - 2, "it") || word_at(s, i - 2, "which")))
        comma = i - 3;
    if (comma > 0 && s.tokens[comma].text == ",")
        for (WeightedWord& w : context_words(s.tokens, comma + 1, comma, 0)) out.push_back(std::move(w));
    return out;
}

// "one 20-page report", "each 50-metre roll", "a 300-word essay": a number
// glued by a hyphen to a measure of one thing, before that thing, says how big
// the thing is; it counts no sample ("a 50-item sample" and "each 20-unit
// batch" still count their items).
bool sizes_one_thing(const ReadState& s, std::size_t i) {
    if (i == 0 || i + 3 >= s.n || s.tokens[i + 1].text != "-" || s.tokens[i + 1].space_before ||
        s.tokens[i + 2].space_before || !is_word(s.tokens[i + 2]) || !is_word(s.tokens[i + 3]) ||
        is_stop_word(s.tokens[i + 3].lower))
        return false;
    static constexpr std::string_view kBefore[] = {"a", "an", "one", "each", "every", "the", "per"};
    if (std::find(std::begin(kBefore), std::end(kBefore), s.tokens[i - 1].lower) == std::end(kBefore)) return false;
    const Lexicon& lex = s.model.pack.lexicon;
    return lex.has("extent_of_one_thing", s.tokens[i + 2].lower) ||
           lex.has("extent_of_one_thing", normalize_word(s.tokens[i + 2].lower));
}

namespace {

// A number no reader took, with what was read beside it.
struct Free {
    std::size_t index;
    std::optional<UnitText> unit;
    bool percent;
    std::vector<WeightedWord> context;
    bool ordinal = false;
    bool not_a_count = false;
    bool plain_spread = false;
};

// What the steps of reading the free numbers share: the numbers, the open
// inputs, how well each number's words fit each input, and the pairing.
struct FreeRead {
    std::vector<Free> free;
    std::vector<std::size_t> spelled_free;
    std::vector<const ProcedureInput*> scalars;
    std::vector<WordSet> scalar_words;
    std::vector<std::vector<float>> m;
    Alignment al;
    std::optional<std::size_t> level_row;
    std::optional<std::size_t> span_row;
};

// The numbers no reader took, with their units, percent marks and words around.
void collect_free_numbers(ReadState& s, FreeRead& fr) {
    std::vector<Free>& free = fr.free;
    std::vector<std::size_t>& spelled_free = fr.spelled_free;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.used[i]) continue;
        if (s.spelled[i]) {
            spelled_free.push_back(i);
            continue;
        }
        if (i > 0 && s.tokens[i - 1].text == "^") continue;
        // "group 1: 4, 6, 8": the number names the list that follows.
        if (i > 0 && is_word(s.tokens[i - 1]) && i + 2 < s.n && s.tokens[i + 1].text == ":" &&
            (s.tokens[i + 2].kind == QuestionTokenKind::Number || s.tokens[i + 2].kind == QuestionTokenKind::List))
            continue;
        const std::size_t pm = percent_mark(s, i);
        Free f{i, read_unit_text(s.tokens, i), pm > 0, {}};
        f.not_a_count = measure_not_count(s, i, f.unit) || counts_a_period(s, i) || time_not_a_component_count(s, i) ||
                        sizes_one_thing(s, i) || said_as_a_price(s, i);
        const bool ordinal = is_ordinal_suffix(s.tokens, i + 1);
        if (ordinal || (s.units_descriptive && f.unit && !f.percent)) f.unit.reset();
        const std::size_t extra = f.percent ? pm : ordinal ? 1 : (f.unit ? f.unit->tokens : 0);
        f.context = own_context_words(s, i, extra);
        if (colon_label_names_an_input(s, i)) f.context = context_after_heading(s, i, f.context);
        // "a spread of 15": the everyday word says what "standard deviation" would.
        if (spread_said_before(s, i)) {
            f.plain_spread = true;
            f.context.push_back({"standard", 1.0f});
            f.context.push_back({"deviation", 1.0f});
        }
        f.ordinal = ordinal;
        free.push_back(std::move(f));
    }
}

// How well the words around each free number fit each open input.
void score_free_numbers(ReadState& s, FreeRead& fr) {
    const std::vector<Free>& free = fr.free;
    fr.scalars = unfilled_number_inputs(s.procedure.inputs, s.placed);
    const std::vector<const ProcedureInput*>& scalars = fr.scalars;
    std::vector<WordSet>& scalar_words = fr.scalar_words;
    for (const ProcedureInput* in : scalars) scalar_words.push_back(input_words(*in));

    auto unit_ok = [&](const Free& f, const ProcedureInput& in) {
        if (input_is_dimensional(s.model, in)) {
            const Kind* k = find_kind(s.model.pack, in.kind);
            return f.unit && dims_equal(f.unit->unit.dim, k->dim);
        }
        return !f.unit || is_dimensionless(f.unit->unit.dim);
    };
    fr.m.assign(free.size(), std::vector<float>(scalars.size(), 0.0f));
    std::vector<std::vector<float>>& m = fr.m;
    for (std::size_t r = 0; r < free.size(); ++r) {
        const double x = s.tokens[free[r].index].value;
        for (std::size_t c = 0; c < scalars.size(); ++c) {
            const ProcedureInput& in = *scalars[c];
            if (!unit_ok(free[r], in)) continue;
            if (in.type == "integer" && (x != std::trunc(x) || free[r].percent)) continue;
            if (in.type == "integer" && free[r].not_a_count) continue;
            // "scores spread about 16 points": a spread in the data's units is
            // never an effect in units of that spread.
            if (free[r].plain_spread && meaning_has(in, {"difference / sigma"})) continue;
            // "the 3rd success": an ordinal counts; it is no probability or measurement.
            if (free[r].ordinal && in.type != "integer" && !meaning_has(in, {"percentile"})) continue;
            // "P(at least one jam in 20 jobs)": a plain number above 1 is no chance of one
            // trial, whatever chance words stand before it; "at least 7" is left to the
            // check that a chance is at most 1.
            if (!free[r].percent && x > 1 && in.type == "number" &&
                meaning_has(in, {"probability of the event on one trial"}) && !after_bound_word(s, free[r].index))
                continue;
            m[r][c] = context_score(context_with_misspelt_words(s, free[r].context, scalar_words[c], scalar_words),
                                    scalar_words[c], s.index.idf);
        }
    }
    // A count of the entries of a placed list is that list's size, whatever input its words fit.
    for (std::size_t r = 0; r < free.size(); ++r)
        if (!free[r].percent && counts_a_placed_list(s, free[r].index)) std::fill(m[r].begin(), m[r].end(), 0.0f);
}

// Numbers left open that restate a placed list's size, one of its entries, or a placed value.
void drop_restated_free_numbers(ReadState& s, FreeRead& fr) {
    const std::vector<Free>& free = fr.free;
    Alignment& al = fr.al;
    // "10 patients: 15, 22, ...": a whole number that counts the values of a
    // placed list is that list's size, not a value of its own.
    for (std::size_t k = al.open_rows.size(); k-- > 0;) {
        const Free& f = free[al.open_rows[k]];
        const double x = s.tokens[f.index].value;
        if (f.percent || x < 2 || x != std::trunc(x)) continue;
        const bool counts = std::any_of(s.placed.begin(), s.placed.end(), [&](const auto& kv) {
            if (kv.second.kind() != InputValue::Kind::Json) return false;
            const json::Value& v = kv.second.as_json();
            return v.is_array() && static_cast<double>(v.size()) == x;
        });
        if (counts) al.open_rows.erase(al.open_rows.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // "The 31 was a motorway pile-up": an entry of a placed list, named again
    // after "the" or "that", is that entry, not a value of its own.
    for (std::size_t k = al.open_rows.size(); k-- > 0;) {
        const Free& f = free[al.open_rows[k]];
        if (f.percent || f.index == 0 || !(word_at(s, f.index - 1, "the") || word_at(s, f.index - 1, "that")))
            continue;
        const double x = s.tokens[f.index].value;
        // "the 2-sigma limits" names no entry; the entry is said before it is named again.
        if (f.index + 1 < s.n && s.tokens[f.index + 1].text == "-" && !s.tokens[f.index + 1].space_before) continue;
        bool said_before = false;
        for (std::size_t k = 0; k < f.index && !said_before; ++k)
            said_before = s.tokens[k].kind == QuestionTokenKind::Number && s.used[k] && s.tokens[k].value == x;
        if (!said_before) continue;
        const bool entry = std::any_of(s.placed.begin(), s.placed.end(), [&](const auto& kv) {
            if (kv.second.kind() != InputValue::Kind::Json) return false;
            const json::Value& v = kv.second.as_json();
            const json::Array* a = v.if_array();
            return a && std::any_of(a->begin(), a->end(), [&](const json::Value& e) {
                       const json::Number* num = e.if_number();
                       return num && close_within(num->to_double(), x, 1e-12);
                   });
        });
        if (entry) al.open_rows.erase(al.open_rows.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // "H1: mu < 3.5" after "H0: mu = 3.5": a value said again is not a value of its own.
    for (std::size_t k = al.open_rows.size(); k-- > 0;) {
        const Free& f = free[al.open_rows[k]];
        const double x = s.tokens[f.index].value / (f.percent ? 100.0 : 1.0);
        const bool again = std::any_of(s.placed.begin(), s.placed.end(), [&](const auto& kv) {
            const InputValue& v = kv.second;
            if (v.kind() == InputValue::Kind::Float) return close_within(v.as_float(), x, 1e-12);
            if (v.kind() == InputValue::Kind::Int) return static_cast<double>(v.as_int()) == x;
            return false;
        });
        if (again) al.open_rows.erase(al.open_rows.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // Counts, group numbers, codes and scales that describe the placed data.
    for (std::size_t k = al.open_rows.size(); k-- > 0;) {
        const Free& f = free[al.open_rows[k]];
        if (describes_placed_data(s, f.index, f.percent))
            al.open_rows.erase(al.open_rows.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// Numbers left open that date, label or set the scene rather than give a value.
void drop_setting_free_numbers(ReadState& s, FreeRead& fr) {
    const std::vector<Free>& free = fr.free;
    const std::vector<const ProcedureInput*>& scalars = fr.scalars;
    const std::vector<WordSet>& scalar_words = fr.scalar_words;
    Alignment& al = fr.al;

    // Dates and names of a class, site or exercise left over beside placed
    // values, or values paired above; with nothing placed ("a Model 3") the
    // number may be all the question is about.
    for (std::size_t k = al.open_rows.size(); k-- > 0 && (!s.placed.empty() || !al.pairs.empty());) {
        const Free& f = free[al.open_rows[k]];
        if (!f.percent && !s.spelled[f.index] && names_a_date_or_label(s, f.index))
            al.open_rows.erase(al.open_rows.begin() + static_cast<std::ptrdiff_t>(k));
    }

    // "a 'served in 2 minutes' promise ... done within 2 minutes": the value
    // of a tail left open, said twice, is one value.
    if (al.open_rows.size() == 2) {
        const Free& a = free[al.open_rows[0]];
        const Free& b = free[al.open_rows[1]];
        if (a.percent == b.percent && !s.spelled[a.index] && !s.spelled[b.index] &&
            s.tokens[a.index].value == s.tokens[b.index].value && bounds_a_tail(s, b.index))
            al.open_rows.erase(al.open_rows.begin());
    }

    // "The transit authority runs 3,400 buses on 85 routes.", "Our school has
    // 1,200 pupils": in planning a study, once every needed value is placed,
    // whole numbers in a sentence that says nothing of them describe the setting.
    if (plans_a_study(s.procedure) &&
        std::none_of(al.open_columns.begin(), al.open_columns.end(), [&](std::size_t c) { return scalars[c]->required; })) {
        for (std::size_t k = al.open_rows.size(); k-- > 0;) {
            const Free& f = free[al.open_rows[k]];
            const double x = s.tokens[f.index].value;
            if (f.percent || s.spelled[f.index] || x < 2 || x != std::trunc(x)) continue;
            if (sentence_of_setting(s, f.index, scalar_words) || describes_the_setting(s, f.index))
                al.open_rows.erase(al.open_rows.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }

    // "a call centre with 35 staff", "12 miles from the nearest town", "£1 a
    // go": once every needed value is placed, the size, distance or price of
    // the scene is none of them.
    const bool needs_met = std::all_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                       [&](const ProcedureInput& in) { return !in.required || s.placed.contains(in.symbol); });
    if (needs_met)
        for (std::size_t k = al.open_rows.size(); k-- > 0;) {
            const Free& f = free[al.open_rows[k]];
            if (!f.percent && !s.spelled[f.index] && tells_the_scene(s, f.index))
                al.open_rows.erase(al.open_rows.begin() + static_cast<std::ptrdiff_t>(k));
        }

    // Numbers that describe how the data came about, once the lists took every input.
    if (scalars.empty() && !placed_arrays(s).empty()) {
        for (std::size_t k = al.open_rows.size(); k-- > 0;) {
            const Free& f = free[al.open_rows[k]];
            if (!f.percent && !f.ordinal && !s.spelled[f.index] && describes_the_setting(s, f.index))
                al.open_rows.erase(al.open_rows.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
}

// The whole numbers left as a count of successes and its total.
void pair_count_and_total(ReadState& s, FreeRead& fr) {
    const std::vector<Free>& free = fr.free;
    const std::vector<const ProcedureInput*>& scalars = fr.scalars;
    Alignment& al = fr.al;

    // "542 of them said yes" after "a sample of 1,000", "I inspected 300 and
    // found 24 defective": the whole numbers left over are the count of
    // successes and its total when those are the only inputs open that take a
    // whole number, the count no larger than the total.
    {
        std::optional<std::size_t> count_col, total_col;
        bool other_whole_open = false;
        for (std::size_t c : al.open_columns) {
            const ProcedureInput& in = *scalars[c];
            if (!in.required) continue;
            if (in.type == "integer" && is_count_input(in) && !count_col) count_col = c;
            else if (in.type == "integer" && is_total_input(in) && !total_col) total_col = c;
            else if (in.type == "integer") other_whole_open = true;
        }
        const ProcedureInput* placed_total = nullptr;
        for (const ProcedureInput& in : s.procedure.inputs)
            if (in.type == "integer" && is_total_input(in) && s.placed.contains(in.symbol)) placed_total = &in;
        std::vector<std::size_t> whole;
        bool other_rows = false;
        for (std::size_t r : al.open_rows) {
            const double x = s.tokens[free[r].index].value;
            if (free[r].percent) continue;
            if (x >= 0 && x == std::trunc(x) && !free[r].ordinal && !free[r].not_a_count) whole.push_back(r);
            else other_rows = true;
        }
        auto value = [&](std::size_t r) { return s.tokens[free[r].index].value; };
        if (count_col && !other_whole_open && !other_rows) {
            if (!total_col && placed_total && whole.size() == 1) {
                const InputValue& n = s.placed.at(placed_total->symbol);
                if (n.is_int() && value(whole[0]) <= static_cast<double>(n.as_int())) {
                    al.pairs.emplace_back(whole[0], *count_col);
                    std::erase(al.open_rows, whole[0]);
                }
            } else if (total_col && whole.size() == 2 && value(whole[0]) != value(whole[1])) {
                const bool first_larger = value(whole[0]) > value(whole[1]);
                al.pairs.emplace_back(first_larger ? whole[0] : whole[1], *total_col);
                al.pairs.emplace_back(first_larger ? whole[1] : whole[0], *count_col);
                std::erase(al.open_rows, whole[0]);
                std::erase(al.open_rows, whole[1]);
            }
        }
    }
}

// A lone number, or a lone chance, whose words fit nothing.
void place_lone_number_or_chance(ReadState& s, FreeRead& fr) {
    const std::vector<Free>& free = fr.free;
    const std::vector<const ProcedureInput*>& scalars = fr.scalars;
    const std::vector<std::vector<float>>& m = fr.m;
    Alignment& al = fr.al;
    // The lone number: placed by elimination when nothing better is known.
    if (al.open_rows.size() == 1) {
        const std::size_t r = al.open_rows[0];
        const bool zero_row = std::all_of(m[r].begin(), m[r].end(), [](float v) { return v == 0.0f; });
        std::vector<std::size_t> required;
        for (std::size_t c : al.open_columns)
            if (scalars[c]->required) required.push_back(c);
        if (zero_row && required.size() == 1) {
            const std::size_t c = required[0];
            const ProcedureInput& in = *scalars[c];
            const Free& f = free[r];
            const double x = s.tokens[f.index].value;
            bool ok = !input_is_dimensional(s.model, in);
            ok = ok && (in.type != "integer" || (x == std::trunc(x) && !f.not_a_count));
            ok = ok && (!f.unit || is_dimensionless(f.unit->unit.dim));
            if (ok) {
                for (const std::string& w : content_words(in.meaning))
                    if (!is_generic_data_word(w) && char_count(w) != 1) { ok = false; break; }
            }
            if (ok) {
                // "above 700": the words of a comparison say where the value stands, not which result.
                std::vector<WeightedWord> context;
                for (const WeightedWord& w : f.context)
                    if (!is_comparison_word(w.word)) context.push_back(w);
                for (const ProcedureOutput& o : s.procedure.outputs) {
                    WordSet set;
                    add_words(set, o.meaning);
                    if (context_score(context, set, s.index.idf) != 0.0f) { ok = false; break; }
                }
            }
            if (ok) {
                al.pairs.emplace_back(r, c);
                al.open_rows.clear();
            }
        }
    }
    // A lone percentage or "1 in 1000" whose words fit nothing is the chance
    // of the one probability input still open ("8% of people are left-handed").
    if (al.open_rows.size() == 1) {
        const std::size_t r = al.open_rows[0];
        const Free& f = free[r];
        const bool zero_row = std::all_of(m[r].begin(), m[r].end(), [](float v) { return v == 0.0f; });
        std::vector<std::size_t> chances;
        for (std::size_t c : al.open_columns)
            if (scalars[c]->type != "integer" && meaning_has(*scalars[c], {"probability of", "proportion"}))
                chances.push_back(c);
        const double x = s.tokens[f.index].value;
        // "The chance a seed sprouts is 0.3": a plain fraction below one, said
        // as what something "is", reads the same way.
        // "probabilty of sucess 0.4", "probablity 0.45": a chance word, however
        // spelt, right before the number or before "of" and one word.
        const auto chance_word = [&](std::size_t j) {
            return is_word(s.tokens[j]) && (s.tokens[j].lower.starts_with("prob") || s.tokens[j].lower == "chance");
        };
        const std::size_t at = f.index;
        const bool is_said = at > 0 && (word_at(s, at - 1, "is") || word_at(s, at - 1, "was") || chance_word(at - 1) ||
                                        (at > 2 && word_at(s, at - 2, "of") && chance_word(at - 3)));
        const bool fraction =
            !f.percent && !f.unit && !f.ordinal && x > 0 && x < 1 && is_said && !said_as_a_rate(s, f.index);
        if (zero_row && (f.percent ? x > 0 && x < 100 : fraction) && chances.size() == 1) {
            al.pairs.emplace_back(r, chances[0]);
            al.open_rows.clear();
        }
    }
}

// Lone percentages that are a level or a chance beside the number of trials.
void place_lone_percentages(ReadState& s, FreeRead& fr) {
    const std::vector<Free>& free = fr.free;
    const std::vector<const ProcedureInput*>& scalars = fr.scalars;
    const std::vector<std::vector<float>>& m = fr.m;
    Alignment& al = fr.al;
    std::optional<std::size_t>& level_row = fr.level_row;
    // A lone small percentage whose words fit nothing is the significance
    // level when a level input is the only open input a percentage fits
    // ("upper 2.5% point of F with 8 and 10 df").
    if (al.open_rows.size() == 1) {
        const std::size_t r = al.open_rows[0];
        const Free& f = free[r];
        const bool zero_row = std::all_of(m[r].begin(), m[r].end(), [](float v) { return v == 0.0f; });
        std::vector<std::size_t> levels;
        bool chance_open = false;
        for (std::size_t c : al.open_columns) {
            if (is_level_input(*scalars[c])) levels.push_back(c);
            else if (meaning_has(*scalars[c], {"probability", "proportion", "percent"})) chance_open = true;
        }
        const double x = s.tokens[f.index].value;
        if (zero_row && f.percent && levels.size() == 1 && !chance_open && x > 0 && x <= 50) {
            al.pairs.emplace_back(r, levels[0]);
            al.open_rows.clear();
            level_row = r;
        }
    }
    // The same with a whole number left beside it: the percentage is the
    // chance, and the last whole number the number of trials or the sample
    // size when that is the one required input still open ("30% of my shots
    // ... if I take 20 shots").
    if (al.open_rows.size() == 2) {
        std::vector<std::size_t> chances, totals;
        for (std::size_t c : al.open_columns) {
            if (scalars[c]->type != "integer" && meaning_has(*scalars[c], {"probability of", "proportion"}))
                chances.push_back(c);
            else if (scalars[c]->required && is_total_input(*scalars[c])) totals.push_back(c);
        }
        std::size_t required_open = 0;
        for (std::size_t c : al.open_columns)
            if (scalars[c]->required) ++required_open;
        const std::size_t a = al.open_rows[0], b = al.open_rows[1];
        const bool a_pct = free[a].percent, b_pct = free[b].percent;
        auto zero = [&](std::size_t r) {
            return std::all_of(m[r].begin(), m[r].end(), [](float v) { return v == 0.0f; });
        };
        if (chances.size() == 1 && totals.size() == 1 && required_open == 2 && a_pct != b_pct && zero(a) && zero(b)) {
            const std::size_t pct = a_pct ? a : b, whole = a_pct ? b : a;
            const double px = s.tokens[free[pct].index].value, wx = s.tokens[free[whole].index].value;
            if (px > 0 && px < 100 && wx >= 1 && wx == std::trunc(wx) && !free[whole].not_a_count) {
                al.pairs.emplace_back(pct, chances[0]);
                al.pairs.emplace_back(whole, totals[0]);
                al.open_rows.clear();
            }
        }
    }
    // "wilson 47/60 90%": a lone percentage from 80 up whose words fit nothing
    // is the confidence level when that is the one required input still open.
    if (al.open_rows.size() == 1 && free[al.open_rows[0]].percent) {
        const std::size_t r = al.open_rows[0];
        const double x = s.tokens[free[r].index].value;
        const bool zero_row = std::all_of(m[r].begin(), m[r].end(), [](float v) { return v == 0.0f; });
        std::vector<std::size_t> required;
        for (std::size_t c : al.open_columns)
            if (scalars[c]->required) required.push_back(c);
        if (zero_row && x >= 80 && x < 100 && required.size() == 1 && !states_a_share(s, free[r].index) &&
            meaning_has(*scalars[required[0]], {"confidence level"})) {
            al.pairs.emplace_back(r, required[0]);
            al.open_rows.clear();
        }
    }
}

// The number of trials left over, set beside a span of time that is no value.
void place_trials_left_over(ReadState& s, FreeRead& fr) {
    const std::vector<Free>& free = fr.free;
    const std::vector<const ProcedureInput*>& scalars = fr.scalars;
    Alignment& al = fr.al;
    std::optional<std::size_t>& span_row = fr.span_row;
    // "readmitted within 30 days. For 45 admissions": beside a span of time,
    // a bare whole number is the one left over to count the trials.
    if (al.open_rows.size() == 2) {
        auto span = [&](std::size_t r) {
            const Free& f = free[r];
            if (f.percent) return false;
            std::size_t j = f.index + 1;
            if (j < s.n && s.tokens[j].text == "-") ++j;
            if (j >= s.n || !is_word(s.tokens[j])) return false;
            const std::string w = normalize_word(s.tokens[j].lower);
            for (std::string_view t : {"year", "month", "week", "day", "hour", "minute", "second"})
                if (w == normalize_word(std::string(t))) return true;
            return false;
        };
        const std::size_t a = al.open_rows[0], b = al.open_rows[1];
        if (span(a) != span(b) && !free[span(a) ? b : a].percent) {
            span_row = span(a) ? a : b;
            std::erase(al.open_rows, *span_row);
        }
    }
    // "5 true/false questions", "a batch of 18 emails": once every other
    // input is read, the one whole number left over is the number of trials,
    // when the count of successes already read does not exceed it.
    if (al.open_rows.size() == 1) {
        const Free& f = free[al.open_rows[0]];
        const double x = s.tokens[f.index].value;
        // "takes 12 free throws ... at least 9" with no chance stated: a whole
        // number above 1 is no chance of success, so an open chance leaves
        // the count of trials the one input it can be.
        // Only beside a count of successes read, which bounds it.
        const bool count_read = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
            return is_count_input(in) && s.placed.contains(in.symbol);
        });
        std::vector<std::size_t> required;
        for (std::size_t c : al.open_columns)
            if (scalars[c]->required && !(count_read && x > 1 && scalars[c]->type == "number" &&
                                          meaning_has(*scalars[c], {"probability of success"})))
                required.push_back(c);
        bool fits_count = true;
        for (const ProcedureInput& in : s.procedure.inputs) {
            if (!is_count_input(in)) continue;
            const auto it = s.placed.find(in.symbol);
            fits_count = fits_count && it != s.placed.end() && it->second.is_int() &&
                         static_cast<double>(it->second.as_int()) <= x;
        }
        if (required.size() == 1 && is_total_input(*scalars[required[0]]) && scalars[required[0]]->type == "integer" &&
            !f.percent && !f.ordinal && !f.not_a_count && x >= 1 && x == std::trunc(x) && fits_count) {
            al.pairs.emplace_back(al.open_rows[0], required[0]);
            al.open_rows.clear();
        }
    }
    if (span_row) al.open_rows.push_back(*span_row);
    s.reading.unread += al.open_rows.size();
}

// Doubts on pairs whose words describe a result rather than the input.
void doubt_free_pairs(ReadState& s, const FreeRead& fr) {
    const std::vector<Free>& free = fr.free;
    const std::vector<const ProcedureInput*>& scalars = fr.scalars;
    const std::vector<WordSet>& scalar_words = fr.scalar_words;
    const Alignment& al = fr.al;
    const std::optional<std::size_t>& level_row = fr.level_row;

    for (auto [r, c] : al.pairs) {
        const Free& f = free[r];
        const ProcedureInput& in = *scalars[c];
        const float own = context_score(context_with_misspelt_words(s, f.context, scalar_words[c], scalar_words),
                                        scalar_words[c], s.index.idf);
        // "the 90th percentile": an ordinal names which result is asked, by the result's own words.
        if (own > 0.0f && is_ordinal_suffix(s.tokens, f.index + 1)) continue;
        // A percentage is the level of a critical value, never the value itself.
        if (level_row == r) continue;
        if (bounds_a_tail(s, f.index)) continue;
        if (number_of_asked_subject(s, f.index)) continue;
        if (value_a_score_is_of(s, f.index, in)) continue;
        if (counts_errors(s, f.index, in)) continue;
        // "wilson interval 18/20": a count written over the total read is that count.
        if (is_count_input(in) && f.index + 2 < s.n && s.tokens[f.index + 1].text == "/" &&
            s.tokens[f.index + 2].kind == QuestionTokenKind::Number && !s.tokens[f.index + 1].space_before &&
            s.tokens[f.index + 2].value >= s.tokens[f.index].value)
            continue;
        const std::vector<WeightedWord> near = context_after_heading(s, f.index, f.context);
        for (const ProcedureOutput& o : s.procedure.outputs) {
            if (context_score(near, result_evidence(s.procedure, o, own > 0.0f), s.index.idf) > own) {
                s.doubt(fill2("the words before {} describe a result, not {}", s.tokens[f.index].text, in.symbol));
                break;
            }
        }
    }
}

// Each paired number placed as its input takes it: a text with its unit, a share, a whole number or as written.
// "the confidence interval 95", "a 90 confidence level": a level wanted as a
// fraction, said as a whole number from 50 to 99 with its percent mark left
// out, is that percent; 0.95 and 1.5 are left as written.
bool says_a_level_in_percent(const ProcedureInput& in, const QuestionToken& t, const Free& f) {
    return !f.percent && !f.unit && meaning_has(in, {"level as a fraction"}) && t.value >= 50 && t.value < 100 &&
           t.value == std::trunc(t.value);
}

void place_free_pairs(ReadState& s, const FreeRead& fr) {
    const std::vector<Free>& free = fr.free;
    const std::vector<const ProcedureInput*>& scalars = fr.scalars;
    const Alignment& al = fr.al;
    for (auto [r, c] : al.pairs) {
        const Free& f = free[r];
        const ProcedureInput& in = *scalars[c];
        const QuestionToken& t = s.tokens[f.index];
        InputValue value;
        std::optional<json::Value> as_written;
        if (input_is_dimensional(s.model, in) && f.unit) {
            value = InputValue::text(t.text + " " + f.unit->text);
        } else if (f.percent && lower_text(in.meaning).find("percent") == std::string::npos &&
                   s.procedure.primary != "z" && !percent_is_the_unit(s.procedure)) {
            // A z-score is the same on any scale: "11.2%" beside a mean of
            // "7.5%" keeps the numbers as written; so do a mean and its limits.
            value = InputValue::real(t.value / 100.0);
        } else if (in.type == "integer") {
            value = integer_value(t.value);
        } else if (says_a_level_in_percent(in, t, f)) {
            value = InputValue::real(t.value / 100.0);
        } else {
            value = InputValue::real(t.value);
            as_written = written_number(t);
        }
        s.place(in.symbol, std::move(value), std::move(as_written));
    }
}

// Choices written in the question's words, by negation or loosely; else the side of a test.
void read_written_choices(ReadState& s) {
    const std::vector<std::string> qwords = question_words(s.tokens);
    for (const ProcedureInput* in : unfilled_choice_inputs(s.procedure.inputs, s.placed)) {
        if (const std::string* other = choice_by_negation(s.procedure, s.tokens, *in)) {
            s.placed.insert_or_assign(in->symbol, InputValue::text(*other));
            continue;
        }
        std::vector<const std::string*> matches;
        auto written = [&](std::string_view phrase) {
            const std::vector<std::string> pw = phrase_words(phrase);
            if (pw.empty() || pw.size() > qwords.size()) return false;
            for (std::size_t at = 0; at + pw.size() <= qwords.size(); ++at)
                if (std::equal(pw.begin(), pw.end(), qwords.begin() + static_cast<std::ptrdiff_t>(at))) return true;
            return false;
        };
        // A test on both sides is called two-sided and two-tailed alike.
        auto other_name = [](std::string_view choice) -> std::string_view {
            if (choice == "two-tailed") return "two-sided";
            if (choice == "two-sided") return "two-tailed";
            return {};
        };
        for (const std::string& choice : in->choices)
            if (written(choice) || written(choice_gloss(in->meaning, choice)) || written(other_name(choice)) ||
                gloss_said(qwords, choice_gloss(in->meaning, choice)) || possessive_said(s.tokens, choice))
                matches.push_back(&choice);
        if (matches.empty())
            if (const std::string* loose = choice_said_loosely(s.procedure, s.tokens, *in)) matches.push_back(loose);
        if (matches.size() == 1) s.placed.insert_or_assign(in->symbol, InputValue::text(*matches[0]));
        else if (matches.size() > 1) s.doubt(fill("several values of {} are written", in->symbol));
        else read_direction(s, *in);
    }
}

}  // namespace

namespace {

// "group a twelve fifteen eleven group b nine ten": the values of a list said
// aloud that no input took stay stated values left unread, as their digits
// would; a count said in words alone ("three groups") is no such value.
std::size_t spoken_list_values_left(const ReadState& s, const std::vector<std::size_t>& at) {
    auto spelled_number = [&](std::size_t k) {
        return k < s.n && s.spelled[k] && s.tokens[k].kind == QuestionTokenKind::Number;
    };
    // The spelled number next to k, past a comma or an "and".
    auto next_to = [&](std::size_t k, bool forward) -> std::optional<std::size_t> {
        std::size_t j = k;
        for (int step = 0; step < 2; ++step) {
            if (forward ? j + 1 >= s.n : j == 0) return std::nullopt;
            j = forward ? j + 1 : j - 1;
            if (spelled_number(j)) return j;
            if (!(s.tokens[j].text == "," || word_at(s, j, "and"))) return std::nullopt;
        }
        return std::nullopt;
    };
    std::size_t left = 0;
    for (std::size_t i : at) {
        if (s.used[i]) continue;
        std::size_t in_run = 1;
        for (std::optional<std::size_t> k = next_to(i, false); k && in_run < 3; k = next_to(*k, false)) ++in_run;
        for (std::optional<std::size_t> k = next_to(i, true); k && in_run < 3; k = next_to(*k, true)) ++in_run;
        if (in_run >= 3) ++left;
    }
    return left;
}

}  // namespace

void read_free_numbers(ReadState& s) {
    FreeRead fr;
    collect_free_numbers(s, fr);
    score_free_numbers(s, fr);
    fr.al = align_words(fr.m, 1.5f);
    drop_restated_free_numbers(s, fr);
    drop_setting_free_numbers(s, fr);
    pair_count_and_total(s, fr);
    place_lone_number_or_chance(s, fr);
    place_lone_percentages(s, fr);
    place_trials_left_over(s, fr);
    doubt_free_pairs(s, fr);
    place_free_pairs(s, fr);
    place_spelled_numbers(s, fr.spelled_free);
    s.reading.unread += spoken_list_values_left(s, fr.spelled_free);
    set_aside_results_stated_beside_raw_data(s);

    // Choices written in the question's words.
    read_written_choices(s);
}

bool only_in_own_name(const ReadState& s, const ProcedureInput& in, std::string_view w) {
    const std::vector<std::string> name = normalized_phrase(s.procedure.name);
    const std::vector<std::string> meaning = content_words(in.meaning);
    auto word_of = [&](std::size_t i) { return is_word(s.tokens[i]) ? normalize_word(without_apostrophes(s.tokens[i].lower)) : std::string(); };
    // Words a..b of the question, a run of the name holding a word beyond the meaning.
    auto names_model = [&](std::size_t a, std::size_t b) {
        std::vector<std::string> run;
        bool beyond = false;
        for (std::size_t j = a; j <= b; ++j) {
            run.push_back(word_of(j));
            if (run.back().empty()) return false;
            if (std::find(meaning.begin(), meaning.end(), run.back()) == meaning.end()) beyond = true;
        }
        return beyond && std::search(name.begin(), name.end(), run.begin(), run.end()) != name.end();
    };
    bool seen = false;
    // A plural ("between failures") is another word, as the meaning's words are singular.
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || without_apostrophes(s.tokens[i].lower) != w) continue;
        seen = true;
        bool named = false;
        for (std::size_t a = i >= 3 ? i - 3 : 0; a <= i && !named; ++a)
            for (std::size_t b = std::max(i, a + 1); b < s.n && b <= a + 3 && !named; ++b) named = names_model(a, b);
        if (!named) return false;
    }
    return seen;
}

// Whether an optional input given "instead" of this one (the MTBF for the
// failure rate, the mean for the rate) is placed: the two state one quantity,
// so this one's words ("without failure") describe the placed value.
bool other_form_placed(const ReadState& s, const ProcedureInput& in) {
    auto instead = [](const ProcedureInput& x) { return lower_text(x.meaning).find("instead") != std::string::npos; };
    return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& other) {
        return other.symbol != in.symbol && !other.required && other.type == "number" && in.type == "number" &&
               (instead(other) || instead(in)) && s.placed.contains(other.symbol);
    });
}

// "equal expected", "equal proportions": the question asks for the value an
// optional input takes when left out, where its meaning says that is equal
// shares, so its words describe no missing value.
bool says_equal_default(const ReadState& s, const ProcedureInput& in) {
    if (lower_text(in.meaning).find("(equal if omitted)") == std::string::npos) return false;
    const std::vector<std::string> meaning = content_words(in.meaning);
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!word_at(s, i, "equal") && !word_at(s, i, "equally")) continue;
        // "are sales equal across the days?", "equal over the five weekdays":
        // equal shares of the categories; "equal to the national mix" names others.
        if (word_at(s, i + 1, "across") || word_at(s, i + 1, "over") || word_at(s, i + 1, "among") ||
            word_at(s, i + 1, "throughout") || (i + 1 < s.n && (s.tokens[i + 1].text == "?" || s.tokens[i + 1].text == ".")))
            return true;
        for (std::size_t k = i + 1; k < s.n && k <= i + 2; ++k)
            if (is_word(s.tokens[k]) &&
                std::find(meaning.begin(), meaning.end(), normalize_word(s.tokens[k].lower)) != meaning.end())
                return true;
    }
    return false;
}

// Inputs into the reading in declaration order; needs; optional inputs the
// question mentions without a value.
void collect(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (auto it = s.placed.find(in.symbol); it != s.placed.end()) {
            s.reading.inputs.push_back(NamedInput{in.symbol, it->second});
            if (auto w = s.written.find(in.symbol); w != s.written.end()) s.reading.written.emplace_back(in.symbol, w->second);
            continue;
        }
        if (in.required) {
            s.reading.needs.push_back(in.symbol);
            continue;
        }
        if (in.type == "choice") continue;
        if (other_form_placed(s, in)) continue;
        if (says_equal_default(s, in)) continue;
        // "18 pairs, and the differences are ...": with the list read called
        // the pairs' differences, their second values are no missing input.
        if (in.type == "vector" && meaning_has(in, {"second measurements"}) &&
            std::any_of(s.tokens.begin(), s.tokens.begin() + static_cast<std::ptrdiff_t>(s.n),
                        [](const QuestionToken& t) { return is_word(t) && t.lower.starts_with("differen"); }))
            continue;
        for (const std::string& w : content_words(in.meaning)) {
            if (is_generic_data_word(w)) continue;
            if (s.qn.contains(w) && s.rare(w) && !only_in_own_name(s, in, w)) {
                s.doubt(fill2("the question mentions '{}' of the optional input {}, which is not read", w, in.symbol));
                break;
            }
        }
    }
    // "rate", or "mean ..., if given instead": one of two optional inputs must
    // be given; with neither read, the reading needs the first.
    const std::vector<ProcedureInput>& ins = s.procedure.inputs;
    for (std::size_t k = 1; k < ins.size(); ++k) {
        if (ins[k].required || ins[k - 1].required || lower_text(ins[k].meaning).find("if given instead") == std::string::npos)
            continue;
        if (!s.placed.contains(ins[k].symbol) && !s.placed.contains(ins[k - 1].symbol))
            s.reading.needs.push_back(ins[k - 1].symbol);
    }
}

const ProcedureOutput* output_of(const Procedure& p, const std::optional<std::string>& symbol) {
    if (!symbol) return nullptr;
    for (const ProcedureOutput& o : p.outputs)
        if (o.symbol == *symbol) return &o;
    return nullptr;
}

// Whether another capability could not take the values this complete reading
// placed: it needs more lists or tables than were stated, a list of a length
// none has, or takes no list when lists were stated. A name shared with it ("geometric" of a mean and
// of a distribution, "xbar" of a mean and of a chart) then names this one.
bool cannot_take_stated_values(const ReadState& s, const Procedure& other) {
    if (!s.reading.needs.empty() || s.reading.unread > 0) return false;
    auto is_list_type = [](const std::string& t) { return t == "vector" || t == "matrix" || t == "edges"; };
    std::size_t stated_lists = 0, stated_tables = 0;
    for (const NamedInput& in : s.reading.inputs) {
        const json::Value v = input_value_to_json(in.value);
        if (!v.is_array()) continue;
        ++stated_lists;
        if (const json::Array* a = v.if_array(); !a->empty() && a->front().is_array()) ++stated_tables;
    }
    std::size_t needed_lists = 0, needed_tables = 0, list_inputs = 0;
    for (const ProcedureInput& in : other.inputs) {
        if (!is_list_type(in.type)) continue;
        ++list_inputs;
        if (!in.required) continue;
        ++needed_lists;
        if (in.type != "vector") ++needed_tables;
    }
    if (needed_lists > stated_lists || needed_tables > stated_tables || (stated_lists > 0 && list_inputs == 0))
        return true;
    // "4 responses" and "8 responses": a list no stated list's length fits.
    for (const ProcedureInput& in : other.inputs) {
        if (in.type != "vector" || !in.required || (!in.min_length && !in.max_length)) continue;
        const bool fits = std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(), [&](const NamedInput& v) {
            const json::Value j = input_value_to_json(v.value);
            const json::Array* a = j.if_array();
            return a && (!in.min_length || a->size() >= *in.min_length) && (!in.max_length || a->size() <= *in.max_length);
        });
        if (!fits) return true;
    }
    return false;
}

// A symbol written squared at token i ("s^2", "sigma^2", "s²", "σ²"): its
// base as people type it, and the tokens it spans. Squared, a letter says
// the square of what it stands for ("s²" is a variance, not a deviation).
std::optional<std::pair<std::string, std::size_t>> squared_symbol_at(Tokens tokens, std::size_t i) {
    if (i >= tokens.size() || !is_word(tokens[i])) return std::nullopt;
    auto base_word = [](std::string w) { return w == "σ" ? std::string("sigma") : normalize_word(w); };
    const std::string& w = tokens[i].lower;
    static const std::string kSquare = "\u00b2";
    if (w.size() > kSquare.size() && w.compare(w.size() - kSquare.size(), kSquare.size(), kSquare) == 0)
        return std::pair{base_word(w.substr(0, w.size() - kSquare.size())), std::size_t{1}};
    if (i + 2 < tokens.size() && tokens[i + 1].text == "^" && tokens[i + 2].kind == QuestionTokenKind::Number &&
        tokens[i + 2].text == "2" && !tokens[i + 1].space_before)
        return std::pair{base_word(without_apostrophes(w)), std::size_t{3}};
    return std::nullopt;
}

// The question's words in order with each squared symbol said in words
// ("sigma^2" as "sigma squared"); empty when it writes none.
namespace {

std::vector<std::string> words_with_squares_found(Tokens tokens) {
    std::vector<std::string> out;
    bool any = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (auto sq = squared_symbol_at(tokens, i)) {
            out.push_back(sq->first);
            out.push_back("squared");
            i += sq->second - 1;
            any = true;
            continue;
        }
        for (const std::string& w : question_words(tokens.subspan(i, 1))) out.push_back(normalize_word(w));
    }
    if (!any) out.clear();
    return out;
}

}  // namespace

// Asked again by every capability read of the question.
std::vector<std::string> words_with_squares(Tokens tokens) {
    thread_local TokensMemo<std::vector<std::string>> memo;
    return memo.get(tokens, words_with_squares_found);
}

// Whether the question writes this capability's name or one of its keywords
// word for word ("sample variance for 4 9 7", "Tukey fences for ..."): with
// every value it needs stated, it asks for the main result.
// "CV", "RSD": two to four capital letters and nothing else.
bool is_capitals_abbreviation(std::string_view k) {
    return k.size() >= 2 && k.size() <= 4 && std::all_of(k.begin(), k.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool says_own_abbreviation(const ReadState& s) {
    for (const std::string& k : s.procedure.keywords) {
        if (!is_capitals_abbreviation(k)) continue;
        const std::string w = normalize_word(lower_text(k));
        if (!s.q.contains(lower_text(k))) continue;
        if (!words_of_several_names(s.model.pack).contains(w)) return true;
    }
    return false;
}

// The question's words, with a name's number word written as a digit joined
// by a hyphen ("2-prop z test", "1-sample") said as that word ("two", "prop").
namespace {

std::vector<std::string> question_words_with_digit_names_found(Tokens tokens) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        if (const std::optional<std::string_view> digit = digit_before_name_word(tokens, i)) {
            out.emplace_back(*digit);
            continue;
        }
        if (const std::optional<std::string_view> digit = digit_spaced_before_sample(tokens, i)) {
            out.emplace_back(*digit);
            continue;
        }
        if (!is_word(t)) continue;
        const std::vector<std::string> one = question_words(tokens.subspan(i, 1));
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

}  // namespace

// Asked again by every capability read of the question.
std::vector<std::string> question_words_with_digit_names(Tokens tokens) {
    thread_local TokensMemo<std::vector<std::string>> memo;
    return memo.get(tokens, question_words_with_digit_names_found);
}

bool says_its_name(const ReadState& s) {
    // Only a question that states every value it needs: "the range of a car" names no data.
    if (!s.reading.needs.empty() || s.reading.unread > 0) return false;
    std::vector<std::string> qw = question_words_with_digit_names(s.tokens);
    for (std::string& w : qw) w = normalize_word(w);
    auto words_of = [](std::string_view phrase) { return normalized_phrase_words(phrase); };
    // A keyword another capability shares ("least squares") names neither.
    auto shared = [&](const std::vector<std::string>& pw) {
        const std::vector<Procedure>& all = s.model.pack.procedures;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].key == s.procedure.key) continue;
            if (named_by_phrase(s.model.pack, i, pw) && !cannot_take_stated_values(s, all[i])) return true;
        }
        return false;
    };
    // "sigma^2" says "sigma squared", and not "sigma" alone.
    const std::vector<std::string> squared = words_with_squares(s.tokens);
    auto squared_name = [&](const std::vector<std::string>& pw) {
        if (squared.empty() || pw.back() == "squared") return false;
        for (auto it = squared.begin(); (it = std::search(it, squared.end(), pw.begin(), pw.end())) != squared.end(); ++it)
            if (it + static_cast<std::ptrdiff_t>(pw.size()) == squared.end() || *(it + static_cast<std::ptrdiff_t>(pw.size())) != "squared")
                return false;
        return true;
    };
    auto says = [&](std::string_view phrase) {
        const std::vector<std::string> pw = words_of(phrase);
        if (pw.empty() || pw.size() > qw.size()) return false;
        if (pw.size() == 1 && (char_count(pw[0]) < 4 || is_generic_data_word(pw[0]) || is_stop_word(pw[0])))
            return false;
        bool said = std::search(qw.begin(), qw.end(), pw.begin(), pw.end()) != qw.end()
                        ? !squared_name(pw)
                        : std::search(squared.begin(), squared.end(), pw.begin(), pw.end()) != squared.end();
        // "weighting each price by the amount sold", "pooling the two
        // samples": the verb of a one-word name said as a participle does
        // what the name says.
        if (!said && pw.size() == 1 && char_count(pw[0]) >= 6 && pw[0].ends_with("ed")) {
            const std::string doing = pw[0].substr(0, pw[0].size() - 2) + "ing";
            // "relating to" is no relating of samples.
            for (std::size_t k = 0; k < s.n && !said; ++k)
                said = word_at(s, k, doing) && !word_at(s, k + 1, "to");
        }
        // Only a phrase said is looked up among the other capabilities' names.
        return said && !shared(pw);
    };
    if (says(s.procedure.name)) return true;
    if (std::any_of(s.procedure.keywords.begin(), s.procedure.keywords.end(), says)) return true;
    return says_own_abbreviation(s);
}

// A name whose letters stand for inputs ("k-out-of-n") written with the
// placed numbers in their places ("2 out of 3") says that name.
bool says_name_with_its_numbers(const ReadState& s) {
    if (!s.reading.needs.empty() || s.reading.unread > 0) return false;
    struct Piece { std::string word; std::optional<double> number; };
    std::vector<Piece> pieces;
    for (const QuestionToken& t : s.tokens) {
        if (t.kind == QuestionTokenKind::Number) { pieces.push_back({"", t.value}); continue; }
        if (t.kind != QuestionTokenKind::Word) { pieces.push_back({"", std::nullopt}); continue; }
        for (const std::string& part : split_at(t.lower, '-')) {
            if (auto v = parse_float_text(part)) pieces.push_back({"", *v});
            else pieces.push_back({part, std::nullopt});
        }
    }
    auto says = [&](std::string_view phrase) {
        std::vector<std::string> pw;
        for (const std::string& w : split_at(lower_text(phrase), '-'))
            for (const std::string& x : phrase_words(w)) pw.push_back(x);
        std::size_t letters = 0;
        for (const std::string& w : pw)
            if (w.size() == 1 && placed_scalar(s, w)) ++letters;
        if (letters == 0 || pw.size() < 3) return false;
        for (std::size_t i = 0; i + pw.size() <= pieces.size(); ++i) {
            bool match = true;
            for (std::size_t j = 0; j < pw.size() && match; ++j) {
                const Piece& q = pieces[i + j];
                if (pw[j].size() == 1 && placed_scalar(s, pw[j])) match = q.number && *q.number == *placed_scalar(s, pw[j]);
                else match = !q.number && q.word == pw[j];
            }
            if (match) return true;
        }
        return false;
    };
    if (says(s.procedure.name)) return true;
    return std::any_of(s.procedure.keywords.begin(), s.procedure.keywords.end(), says);
}

// Whether another capability is called by exactly these words ("least
// squares" names the line and the prediction from it alike).
bool others_named_so(const ReadState& s, const WordSet& asked) {
    for (const Procedure& o : s.model.pack.procedures)
        if (o.key != s.procedure.key && asked_names(o, asked) && !cannot_take_stated_values(s, o)) return true;
    return false;
}

// Whether two words differ by at most two letters changed, added or dropped
// ("probabilty", "probibility").
bool within_two_edits(std::string_view a, std::string_view b) {
    if (a.size() + 2 < b.size() || b.size() + 2 < a.size()) return false;
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0u : 1u)});
            diag = up;
        }
    }
    return row[b.size()] <= 2;
}

// A reliability or a survival is the probability of lasting to a time, and
// people ask for it as one ("the chance it runs 500 hours").
bool is_probability_result(std::string_view symbol) {
    return symbol == "probability" || symbol == "reliability" || symbol == "survival";
}

}  // namespace reader

}  // namespace qv
