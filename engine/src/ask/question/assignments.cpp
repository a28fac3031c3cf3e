// Values given to inputs by name: "symbol = value", an input named by its
// meaning, its initial or a misspelt symbol.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// "Line A: 41 44 39", "r: 2.3; 4.1; 3.5": a label before a list parted by
// blanks or semicolons names the list; its first number is no value of the
// label, even when the label is some other capability's symbol.
bool starts_blank_or_semicolon_list(const ReadState& s, std::size_t v) {
    auto number_at = [&](std::size_t k) { return k < s.n && s.tokens[k].kind == QuestionTokenKind::Number; };
    if (!number_at(v)) return false;
    const bool blanks = number_at(v + 1) && number_at(v + 2) && s.tokens[v + 1].space_before && s.tokens[v + 2].space_before;
    const bool semicolons = v + 4 < s.n && s.tokens[v + 1].text == ";" && number_at(v + 2) && s.tokens[v + 3].text == ";" &&
                            number_at(v + 4);
    return blanks || semicolons;
}

// "mean = 62" where the mean is mu: the one scalar input whose meaning is
// just "the <word>" (its notes in brackets aside) is named by that word,
// though another capability uses the word as a symbol.
const ProcedureInput* input_named_by_its_meaning(const Procedure& p, const std::string& word) {
    const ProcedureInput* found = nullptr;
    for (const ProcedureInput& in : p.inputs) {
        if (!is_scalar_type(in.type)) continue;
        std::string m = lower_text(in.meaning);
        if (const std::size_t b = m.find(" ("); b != std::string::npos) m.resize(b);
        if (m != "the " + word) continue;
        if (found) return nullptr;
        found = &in;
    }
    return found;
}

// "population mean = 100", "population sd = 5": the two words before the
// sign are the whole meaning of one scalar input ("sd" said for "standard
// deviation", "average" for "mean").
const ProcedureInput* input_named_by_two_words(const Procedure& p, const std::string& first, const std::string& second) {
    std::string head = second;
    if (head == "sd" || head == "std" || head == "stdev") head = "standard deviation";
    else if (head == "average" || head == "avg") head = "mean";
    const std::string phrase = first + " " + head;
    const ProcedureInput* found = nullptr;
    for (const ProcedureInput& in : p.inputs) {
        if (!is_scalar_type(in.type)) continue;
        std::string m = lower_text(in.meaning);
        if (const std::size_t b = m.find(" ("); b != std::string::npos) m.resize(b);
        if (m != phrase && m != "the " + phrase) continue;
        if (found) return nullptr;
        found = &in;
    }
    return found;
}

// "standard deviation 18" beside an input meant as "population standard
// deviation": the two words end the meaning of one scalar input, and of no
// other.
const ProcedureInput* input_ending_in_two_words(const Procedure& p, const std::string& first, const std::string& second) {
    if (is_stop_word(first)) return nullptr;
    const std::string phrase = " " + first + " " + second;
    const ProcedureInput* found = nullptr;
    for (const ProcedureInput& in : p.inputs) {
        if (!is_scalar_type(in.type)) continue;
        std::string m = " " + lower_text(in.meaning);
        if (const std::size_t b = m.find(" ("); b != std::string::npos && b > 0) m.resize(b);
        if (!m.ends_with(phrase)) continue;
        if (found) return nullptr;
        found = &in;
    }
    return found;
}

// "mean1 18.4 sd1 3.2", "avg2 = 95": a word of what is summarized with the
// group's number after it names the numbered input of that group whose
// meaning says the same thing (m1, "mean of group 1").
const ProcedureInput* input_by_indexed_word(const Procedure& p, std::string_view w) {
    const auto sym = numbered_symbol(w);
    if (!sym || sym->second < 1 || sym->second > 9) return nullptr;
    const std::string& head = sym->first;
    std::string_view says;
    if (head == "mean" || head == "avg" || head == "average" || head == "xbar") says = "mean of ";
    else if (head == "sd" || head == "std" || head == "stdev" || head == "stddev") says = "standard deviation of ";
    else if (head == "size") says = "size of ";
    else return nullptr;
    const ProcedureInput* found = nullptr;
    for (const ProcedureInput& in : p.inputs) {
        const auto own = numbered_symbol(in.symbol);
        if (!is_scalar_type(in.type) || !own || own->second != sym->second) continue;
        const std::string m = lower_text(in.meaning);
        const std::size_t at = m.find(says);
        // "mean of group 1", "sample standard deviation of group 1", not "mean difference of ...".
        if (at == std::string::npos || (at > 0 && m.substr(0, at) != "sample ")) continue;
        if (found) return nullptr;
        found = &in;
    }
    return found;
}

// "powar 0.8", "alfa = 0.05", "powre 0.9": a word the model does not know
// that misspells the symbol of one of the inputs, a word of five letters or
// more, by a letter, two letters swapped or "ph" said "f".
const ProcedureInput* input_by_misspelt_symbol(const ReadState& s, const std::string& w) {
    // A word some capability is named by is that word; a misspelling kept as
    // a keyword elsewhere ("cronbachs alfa") is still one here.
    if (char_count(w) < 4 || names_some_capability(s.index, w)) return nullptr;
    const ProcedureInput* found = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        const std::string sym = lower_text(in.symbol);
        if (!is_scalar_type(in.type) || sym.size() < 5 || sym == w || sym[0] != w[0]) continue;
        bool near = one_edit_apart(w, sym);
        for (std::size_t k = 0; !near && k + 1 < sym.size(); ++k) {
            std::string swapped = sym;
            std::swap(swapped[k], swapped[k + 1]);
            near = swapped == w;
        }
        if (const std::size_t ph = sym.find("ph"); !near && ph != std::string::npos)
            near = sym.substr(0, ph) + "f" + sym.substr(ph + 2) == w;
        if (!near) continue;
        if (found) return nullptr;
        found = &in;
    }
    return found;
}

// "d = [4, -2, 6, ...]": a list written to "d" is the paired differences,
// for a test whose one list input is of differences; "d" as one number is
// an effect size, read elsewhere.
const ProcedureInput* differences_named_d(const ReadState& s, const std::string& w) {
    if (w != "d" && w != "diff" && w != "diffs" && w != "differences") return nullptr;
    const ProcedureInput* found = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" || !meaning_has(in, {"differences"})) continue;
        if (found) return nullptr;
        found = &in;
    }
    return found && !s.placed.contains(found->symbol) ? found : nullptr;
}

// "data = [0.51, 0.48, ...]": a list given to "data" is the one list of a
// capability with one list and no table ("data" names a table elsewhere).
const ProcedureInput* one_list_named_data(const ReadState& s, const std::string& w) {
    if (w != "data" && w != "dataset") return nullptr;
    const ProcedureInput* found = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type == "matrix") return nullptr;
        if (in.type != "vector") continue;
        if (found) return nullptr;
        found = &in;
    }
    return found && !s.placed.contains(found->symbol) ? found : nullptr;
}

// "d = [6, 4, 9] defectives", "c = {3, 5, 2} defects": a one-letter symbol
// given a list is the initial of the one open list input whose own name the
// question also says ("defectives"), written short.
const ProcedureInput* list_named_by_initial(const ReadState& s, const std::string& w) {
    if (char_count(w) != 1) return nullptr;
    const ProcedureInput* found = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        const std::string sym = lower_text(in.symbol);
        if (in.type != "vector" || char_count(sym) < 3 || !sym.starts_with(w)) continue;
        if (found) return nullptr;
        found = &in;
    }
    if (!found || s.placed.contains(found->symbol)) return nullptr;
    const std::string sym = lower_text(found->symbol);
    return s.q.contains(sym) || s.qn.contains(normalize_word(sym)) ? found : nullptr;
}

// "Hospital A: 80 recovered, 20 not; Hospital B: ...": a letter and a colon
// before counts that each say what they count label a row of a table; the
// letter is no symbol given a value.
bool labels_worded_counts(const ReadState& s, std::size_t i) {
    const std::size_t vi = i + 2;
    if (s.tokens[i + 1].text != ":" || vi + 3 >= s.n || s.tokens[vi].kind != QuestionTokenKind::Number) return false;
    std::size_t k = vi + 1;
    if (!is_word(s.tokens[k])) return false;
    while (k < s.n && k < vi + 5 && is_word(s.tokens[k])) ++k;
    if (k < s.n && s.tokens[k].text == ",") ++k;
    if (k < s.n && word_at(s, k, "and")) ++k;
    return k + 1 < s.n && s.tokens[k].kind == QuestionTokenKind::Number && is_word(s.tokens[k + 1]);
}

// "A = [5.1, 4.8], B = [6.2, 3.9]", "x1 = [...], x2 = [...]": two or more
// lists each set after a name of its own, for a capability of several lists,
// name the groups in order; the names are no symbols of another capability.
bool names_one_of_several_lists(const ReadState& s, std::size_t i) {
    if (i + 2 >= s.n || s.tokens[i + 2].kind != QuestionTokenKind::List) return false;
    const auto& inputs = s.procedure.inputs;
    const auto lists = static_cast<std::size_t>(
        std::count_if(inputs.begin(), inputs.end(), [](const ProcedureInput& in) { return in.type == "vector"; }));
    if (lists < 2) return false;
    // As many named lists as the capability has lists at most: "y = [...]; x1 = [...]; x2 = [...]"
    // is no pair of groups.
    std::size_t named = 0;
    for (std::size_t k = 0; k + 2 < s.n && named <= lists; ++k)
        if (is_word(s.tokens[k]) && (s.tokens[k + 1].text == "=" || s.tokens[k + 1].text == ":") &&
            s.tokens[k + 2].kind == QuestionTokenKind::List && !s.tokens[k + 2].text.starts_with("("))
            ++named;
    return named >= 2 && named <= lists;
}

json::Value column_as_list(json::Value v) {
    const json::Array* rows = v.if_array();
    if (!rows || rows->size() < 2) return v;
    json::Value out = json::Value::array();
    for (const json::Value& r : *rows) {
        const json::Array* row = r.if_array();
        if (!row || row->size() != 1 || !(*row)[0].is_number()) return v;
        out.push_back((*row)[0]);
    }
    return out;
}

namespace {

// A symbol of another capability given a value ("sigma = 12" where no input
// is sigma): the value is set aside, counted unread.
void set_aside_foreign_symbol(ReadState& s, std::size_t i, std::size_t vi, const ProcedureInput* in, bool starts_list) {
    const QuestionToken& t = s.tokens[i];
    const QuestionToken& v = s.tokens[vi];
    // "x1 = [...], x2 = [...]" for groups written g1, g2, ...: the lists
    // number the groups and are read in order with the other lists.
    auto numbers_a_group = [&] {
        const auto sym = numbered_symbol(t.text);
        if (!sym || v.kind != QuestionTokenKind::List) return false;
        return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& g) {
            const auto own = numbered_symbol(g.symbol);
            return g.type == "vector" && own && own->second == sym->second;
        });
    };
    // "x1 = [...]; x2 = [...]" beside a matrix of predictors X: each list
    // is one predictor's column, read with the other lists.
    auto numbers_a_predictor = [&] {
        const auto sym = numbered_symbol(t.lower);
        if (!sym || sym->first != "x" || sym->second < 1 || v.kind != QuestionTokenKind::List) return false;
        return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const ProcedureInput& g) {
            return g.type == "matrix" && g.symbol == "X" && meaning_has(g, {"predictor"});
        });
    };
    // "proportions: 27 of 120 and ...": a word that labels counts of totals assigns nothing.
    auto count_of_total_follows = [&] {
        std::size_t k = vi + 1;
        // "rate: 27 defective out of 600": what was counted may stand between.
        for (std::size_t words = 0; words < 2 && k + 1 < s.n && is_word(s.tokens[k]) && !word_at(s, k, "of") &&
                                    !word_at(s, k, "out") && !word_at(s, k, "and") && !word_at(s, k, "in");
             ++words)
            ++k;
        if (word_at(s, k, "out")) ++k;
        return s.tokens[i + 1].text == ":" && word_at(s, k, "of") && k + 1 < s.n &&
               s.tokens[k + 1].kind == QuestionTokenKind::Number;
    };
    if (!in && !starts_list && !starts_blank_or_semicolon_list(s, vi) && s.index.input_symbols.contains(t.lower) &&
        (v.kind == QuestionTokenKind::Number || v.kind == QuestionTokenKind::List) && !numbers_a_group() &&
        !numbers_a_predictor() && !count_of_total_follows() && !labels_worded_counts(s, i) &&
        !null_zero_in_hypothesis(s, vi) && !names_one_of_several_lists(s, i)) {
        s.used[vi] = true;
        ++s.reading.unread;
        s.foreign_assigned.push_back(vi);
    }
}

// The value written after an input's symbol, as that input takes it.
std::optional<InputValue> assigned_value(ReadState& s, const ProcedureInput* in, std::size_t vi,
                                         std::optional<json::Value>& as_written) {
    const QuestionToken& v = s.tokens[vi];
    const auto unit = read_unit_text(s.tokens, vi);
    const bool dimensional = input_is_dimensional(s.model, *in);
    std::optional<InputValue> taken;
    if (v.kind == QuestionTokenKind::Word) {
        if (in->type == "choice" || in->type == "text") {
            bool ends = vi + 1 >= s.n;
            if (!ends) {
                const QuestionToken& next = s.tokens[vi + 1];
                ends = next.lower == "and" || (next.text.size() == 1 && std::string_view("!,.;?").find(next.text[0]) != std::string_view::npos);
            }
            // "center = mean g1 3 5 ...", "(center = mean):" : one of the
            // choices, written as it stands, before a bracket, a colon or
            // the next numbered label, is that choice ("greater than zero"
            // is not "greater").
            bool closed = false;
            if (vi + 1 < s.n) {
                const QuestionToken& next = s.tokens[vi + 1];
                closed = next.text == ")" || next.text == ":" ||
                         (is_word(next) && std::any_of(next.text.begin(), next.text.end(), [](char ch) {
                              return std::isdigit(static_cast<unsigned char>(ch)) != 0;
                          }));
            }
            const bool a_choice = closed && in->type == "choice" &&
                                  std::any_of(in->choices.begin(), in->choices.end(),
                                              [&](const std::string& c) { return lower_text(c) == v.lower; });
            if (ends || a_choice) taken = InputValue::text(v.text);
            else s.doubt(fill("{} is written as an expression this reader does not read", in->symbol));
        }
    } else if (v.kind == QuestionTokenKind::Number) {
        if (is_scalar_type(in->type)) {
            if (dimensional) {
                const Kind* k = find_kind(s.model.pack, in->kind);
                if (unit && dims_equal(unit->unit.dim, k->dim)) {
                    for (std::size_t j = vi + 1; j <= vi + unit->tokens && j < s.n; ++j) s.used[j] = true;
                    taken = InputValue::text(v.text + " " + unit->text);
                } else {
                    s.doubt(fill("{} needs a unit of its kind", in->symbol));
                }
            } else if (unit && !is_dimensionless(unit->unit.dim) && !s.units_descriptive) {
                s.doubt(fill("{} is a pure number, but a unit is written after it", in->symbol));
            } else if (const std::size_t pm = percent_mark(s, vi); pm > 0) {
                // "power 90 percent", "alpha 5 per cent": the words say "%" as the sign does.
                for (std::size_t j = vi + 1; j <= vi + pm; ++j) s.used[j] = true;
                taken = InputValue::real(percent_is_the_unit(s.procedure) ? v.value : v.value / 100.0);
            } else {
                taken = InputValue::real(v.value);
                as_written = written_number(v);
            }
        }
    } else if (v.kind == QuestionTokenKind::List) {
        if (!is_scalar_type(in->type))
            if (auto pv = list_value(v.text)) {
                // "[0.51; 0.48; 0.55]": a column of one value a row, for one list, is that list.
                if (in->type == "vector") pv = column_as_list(std::move(*pv));
                taken = InputValue::of_json(std::move(*pv));
            }
    }
    return taken;
}

// "n = 40", "sigma 15": the symbol or name of an input at i and its value after it.
void read_assignment_at(ReadState& s, std::size_t i) {
    const QuestionToken& t = s.tokens[i];
    if (!is_word(t) || s.used[i]) return;
    const bool sign = s.tokens[i + 1].text == "=" || s.tokens[i + 1].text == ":";
    // "sigma 15 n 40": an input's own symbol right before a number, in a terse question.
    const bool bare = !sign && s.tokens[i + 1].kind == QuestionTokenKind::Number && !is_stop_word(t.lower);
    if (!sign && !bare) return;
    const std::size_t vi = sign ? i + 2 : i + 1;
    if (vi >= s.n || s.used[vi]) return;
    const QuestionToken& v = s.tokens[vi];
    const ProcedureInput* in = input_by_symbol(s.procedure, t);
    // "mean = 62", and "mean 62" in a terse question, as for a symbol.
    const ProcedureInput* by_meaning = in ? nullptr : input_named_by_its_meaning(s.procedure, t.lower);
    if (by_meaning) in = by_meaning;
    const ProcedureInput* misspelt = in ? nullptr : input_by_misspelt_symbol(s, t.lower);
    if (misspelt) in = misspelt;
    const ProcedureInput* indexed = in ? nullptr : input_by_indexed_word(s.procedure, t.lower);
    if (indexed) in = indexed;
    // "sigma = 2" in a test of a variance, "mu = 15" in a one-sample t-test:
    // beside a sample's data, the letter spelt out names the hypothesised
    // value when the capability has no input of that name itself. Without
    // data ("mu = 50, sigma = 8, n = 64") it is the population's own.
    const bool takes_data = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                        [](const ProcedureInput& c) { return c.type == "vector"; });
    if (!in && sign && takes_data && (t.lower == "sigma" || t.lower == "mu")) {
        const std::string null_symbol = t.lower + "0";
        for (const ProcedureInput& c : s.procedure.inputs)
            if (c.symbol == null_symbol && is_scalar_type(c.type)) in = &c;
    }
    // "standard deviation 0.3 lower limit 11.5": a name of two words right
    // before its value, as a question said aloud runs on with no marks.
    const ProcedureInput* two_words = nullptr;
    if (!in && (sign || bare) && i > 0 && is_word(s.tokens[i - 1]) && !s.used[i - 1])
        in = two_words = input_named_by_two_words(s.procedure, s.tokens[i - 1].lower, t.lower);
    if (!in && bare && i > 0 && is_word(s.tokens[i - 1]) && !s.used[i - 1])
        in = two_words = input_ending_in_two_words(s.procedure, s.tokens[i - 1].lower, t.lower);
    if (!in && !bare && v.kind == QuestionTokenKind::List) in = differences_named_d(s, t.lower);
    if (!in && !bare && v.kind == QuestionTokenKind::List) in = list_named_by_initial(s, t.lower);
    if (!in && !bare && v.kind == QuestionTokenKind::List) in = one_list_named_data(s, t.lower);
    if (bare && (!in || !is_scalar_type(in->type) ||
                 (in->symbol != t.text && in != by_meaning && in != misspelt && in != indexed && in != two_words)))
        return;
    // "Diet A: 3.2, 4.1, ...", "Shop A: 12%, 15%, ...": a label before a
    // list, not one value.
    const std::size_t after_value = vi + 1 + (v.kind == QuestionTokenKind::Number ? percent_mark(s, vi) : 0);
    const bool starts_list = v.kind == QuestionTokenKind::Number && after_value + 1 < s.n &&
                             s.tokens[after_value].text == "," &&
                             s.tokens[after_value + 1].kind == QuestionTokenKind::Number;
    if (bare && (starts_list || s.placed.contains(in->symbol) || input_is_dimensional(s.model, *in))) return;
    if (!in || (starts_list && !is_scalar_type(in->type))) {
        set_aside_foreign_symbol(s, i, vi, in, starts_list);
        return;
    }
    std::optional<json::Value> as_written;
    std::optional<InputValue> taken = assigned_value(s, in, vi, as_written);
    if (!taken) return;
    if (s.placed.contains(in->symbol)) s.doubt(fill("{} is given twice", in->symbol));
    s.place(in->symbol, std::move(*taken), std::move(as_written));
    for (std::size_t j = i; j <= vi; ++j) s.used[j] = true;
}

// "42 cm give or take 3 cm", "500 g plus or minus 4 g", "30 ± 6 minutes":
// a measure said as its centre and how far it strays is a mean and its
// standard deviation, for a capability that takes one of each. A capability
// with limits reads "±" as its two limits; a tolerance, margin or interval
// said just before is no spread either.
void read_centre_give_or_take_spread(ReadState& s) {
    if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                    [](const ProcedureInput& in) { return meaning_has(in, {"limit"}) || meaning_has(in, {"margin"}); }))
        return;
    const ProcedureInput* centre = only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"mean"}); });
    const ProcedureInput* spread =
        only_input(s, [](const ProcedureInput& in) { return meaning_has(in, {"standard deviation"}); });
    if (!centre || !spread || centre == spread || s.placed.count(centre->symbol) || s.placed.count(spread->symbol)) return;
    static const WordSet kNoSpread{"tolerance", "tolerances", "specification", "specifications", "spec", "specs",
                                   "limit",     "limits",     "within",        "margin",         "error", "interval",
                                   "ci",        "accurate",   "accuracy",      "precision",      "precise"};
    static const WordSet kHedge{"a", "about", "around", "roughly", "some", "approximately", "standard", "deviation",
                                "sd", "of", "typically", "usually"};
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i) || percent_mark(s, i) > 0) continue;
        const auto unit = read_unit_text(s.tokens, i);
        std::size_t j = i + 1 + (unit ? unit->tokens : 0);
        std::size_t said = 0;
        if (j < s.n && s.tokens[j].text == "±") said = 1;
        else if (j + 2 < s.n && s.tokens[j].text == "+" && s.tokens[j + 1].text == "/" && s.tokens[j + 2].text == "-") said = 3;
        else if (word_at(s, j, "plus") && word_at(s, j + 1, "or") && word_at(s, j + 2, "minus")) said = 3;
        else if (word_at(s, j, "give") && word_at(s, j + 1, "or") && word_at(s, j + 2, "take")) said = 3;
        if (said == 0) continue;
        std::size_t k = j + said;
        while (k < s.n && k < j + said + 4 && is_word(s.tokens[k]) && kHedge.contains(s.tokens[k].lower)) ++k;
        if (!free_number_at(s, k) || percent_mark(s, k) > 0 || !(s.tokens[k].value > 0)) continue;
        bool set_off = false;
        for (std::size_t b = i >= 4 ? i - 4 : 0; b < i && !set_off; ++b)
            set_off = is_word(s.tokens[b]) && kNoSpread.contains(s.tokens[b].lower);
        if (set_off) return;
        place_number(s, *centre, i, s.tokens[i].value, true);
        place_number(s, *spread, k, s.tokens[k].value, true);
        s.used[i] = s.used[k] = true;
        return;
    }
}

}  // namespace

void read_assignments(ReadState& s) {
    read_centre_give_or_take_spread(s);
    read_four_cells(s);
    read_numbered_values(s);
    if (s.n < 2) return;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        read_assignment_at(s, i);
    }
}

}  // namespace reader

}  // namespace qv
