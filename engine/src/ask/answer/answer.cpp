// Answering a question: reading it against every candidate capability,
// choosing among the readings, and the reply.
#include "ask/answer/asking.h"
#include "ask/answer/not_computed.h"
#include "ask/notation.h"

#include "ask/answer/answer_gate.h"
#include "ask/answer/spoken_fillers.h"
#include "ask/question/negations_read.h"

namespace qv {

namespace {

// The words of a question, read by columns and, for a pasted table, by rows;
// as written, before formulas are read as their summaries' names.
struct QuestionWords {
    std::vector<QuestionToken> all, by_rows, as_written;
    std::vector<QuestionToken> by_records;  // a pasted table's rows as named values
    bool formula_read = false, z_read = false;
};

// Tokens of the question with their first mends; a reply when none can be read.
std::optional<json::Value> read_the_words(const Model& model, std::string_view question, QuestionWords& q) {
    std::vector<QuestionToken>& all = q.all;
    std::vector<QuestionToken>& by_rows = q.by_rows;
    // A table pasted with its line breaks is read as the lists it holds; a
    // capability that takes a table reads its rows.
    const std::optional<PastedTableText> pasted = pasted_tables_laid_out(question, model.pack.lexicon);
    if (pasted) {
        all = tokenize_question(pasted->by_columns);
        by_rows = tokenize_question(pasted->by_rows);
        if (std::max(all.size(), by_rows.size()) > kMaxQuestionTokens - 1) all.clear(), by_rows.clear();
    }
    if (all.empty()) all = tokenize_question(question);
    if (all.size() > kMaxQuestionTokens - 1) return outcome_record(kInvalidInput, "The question is too long to read.");
    // A capability of single values reads a few pasted rows as named values.
    if (const std::optional<std::string> records = pasted_records_laid_out(question, model.pack.lexicon)) {
        std::vector<QuestionToken>& r = q.by_records;
        r = tokenize_question(*records);
        if (r.size() > kMaxQuestionTokens - 1) r.clear();
        read_subscript_digits(r);
        drop_spoken_fillers(r);
        drop_rounding_instructions(r);
        drop_retracted_words(r);
        drop_verb_mean(r);
        drop_item_numbers(r);
        read_correlate_as_correlation(r);
        read_pop_as_population(r);
        read_percentile_short_forms(r);
        read_at_least_one_notation(model, r);
        read_written_formulas(r);
        read_deviations_from_the_mean_as_z_score(r);
    }
    read_subscript_digits(all);
    read_subscript_digits(by_rows);
    drop_spoken_fillers(all);
    drop_spoken_fillers(by_rows);
    drop_rounding_instructions(all);
    drop_rounding_instructions(by_rows);
    drop_retracted_words(all);
    drop_retracted_words(by_rows);
    drop_verb_mean(all);
    drop_verb_mean(by_rows);
    drop_item_numbers(all);
    drop_item_numbers(by_rows);
    read_correlate_as_correlation(all);
    read_correlate_as_correlation(by_rows);
    read_pop_as_population(all);
    read_pop_as_population(by_rows);
    read_percentile_short_forms(all);
    read_percentile_short_forms(by_rows);
    read_at_least_one_notation(model, all);
    read_at_least_one_notation(model, by_rows);
    // A documented form may be a formula itself: forms are matched on the
    // question as written, the reader reads a formula as its summary's name.
    q.as_written = all;
    q.formula_read = read_written_formulas(all);
    read_written_formulas(by_rows);
    q.z_read = read_deviations_from_the_mean_as_z_score(all);
    read_deviations_from_the_mean_as_z_score(by_rows);
    if (all.empty()) return outcome_record(kUnrecognizedFormat, "Type a question, e.g. one of the documented examples.");
    return std::nullopt;
}

// The reply of a documented form the question matches, if any.
std::optional<json::Value> answer_by_documented_form(const Model& model, Tokens tokens, Tokens as_written, bool formula_read,
                                                     bool z_read, Tokens stripped) {
    std::vector<MatchEntry> matches;
    const std::shared_ptr<const std::vector<DocumentedForm>> forms = forms_for_model(model);
    const Tokens form_tokens = formula_read || z_read ? Tokens(as_written) : tokens;
    const Tokens form_stripped = formula_read || z_read ? token_span(form_tokens, strip_request_words(form_tokens)) : stripped;
    for (const DocumentedForm& f : *forms) {
        if (f.tokens.size() != form_stripped.size()) continue;
        if (auto read = match_form(f, form_stripped)) {
            matches.push_back(MatchEntry{&f, std::move(*read), !tokens_differ(f.tokens, form_stripped)});
            if (matches.size() >= kMaxFormMatches) break;
        }
    }
    if (!matches.empty()) return answer_form(model, form_tokens, matches);
    return std::nullopt;
}

// Readings of the best candidate capabilities, and of those the asked word,
// a doubt or leftover values name.
void read_candidates(const Model& model, const SearchIndex& index, Tokens tokens, Tokens by_rows, Tokens by_records,
                     const std::vector<DocumentScore>& scores, const std::vector<std::string>& notes,
                     std::vector<Reading>& readings) {
    const float threshold = scores.front().score * 0.3f;
    for (std::size_t i = 0; i < scores.size() && i < kMaxCandidateReadings; ++i) {
        if (scores[i].score < threshold) break;
        const SearchDocument& doc = index.documents[scores[i].document];
        const Procedure* p = find_capability(model.pack.procedures, doc.key);
        if (!p) continue;
        const bool single_values = std::none_of(p->inputs.begin(), p->inputs.end(), [](const ProcedureInput& in) {
            return in.type == "vector" || in.type == "matrix" || in.type == "edges";
        });
        const Tokens own = !by_rows.empty() && takes_a_table(*p)        ? Tokens(by_rows)
                           : !by_records.empty() && single_values ? Tokens(by_records)
                                                                  : tokens;
        Reading r = read_question(model, index, *p, own);
        r.score = scores[i].score + r.own_score;
        for (const std::string& n : notes)
            if (n.size() >= 11 && n.starts_with("the wording")) r.doubts.push_back(n);
        readings.push_back(std::move(r));
    }
    read_capability_named_by_the_asked_word(model, index, tokens, scores, readings);
    read_sibling_named_by_doubt(model, index, tokens, readings);
    read_frequency_table_of_leftover_values(model, index, tokens, readings);
    apply_reading_rules(model, &index, tokens, readings, "after_reading");
}

// Moves to the front the first reading after the top one, within `margin`
// times its score, that `fits`, keeping the order of the others; the rules
// below differ only in the margin and in what fits.
template <class Fits>
void move_close_reading_first(std::vector<Reading>& readings, float margin, Fits fits) {
    if (readings.size() < 2) return;
    const float top_score = readings.front().score;
    for (std::size_t i = 1; i < readings.size(); ++i) {
        if (readings[i].score * margin < top_score) break;
        if (!fits(readings[i])) continue;
        move_to_front(readings, i);
        return;
    }
}

bool has_word_doubt(const Reading& r) {
    return std::any_of(r.doubts.begin(), r.doubts.end(), [](const std::string& d) { return is_word_doubt(d); });
}

// A reading that places every stated value and meets no word doubt goes
// before a close one above it that leaves values unplaced and does. A
// word doubt both readings meet tells neither apart.
void complete_reading_without_own_word_doubt_first(std::vector<Reading>& readings) {
    if (readings.size() < 2 || readings.front().unread == 0 || !has_word_doubt(readings.front())) return;
    const std::vector<std::string>& top_doubts = readings.front().doubts;
    auto own_word_doubt = [&](const std::string& d) {
        return is_word_doubt(d) && std::find(top_doubts.begin(), top_doubts.end(), d) == top_doubts.end();
    };
    move_close_reading_first(readings, 1.25f, [&](const Reading& r) {
        return r.unread == 0 && !r.inputs.empty() && std::none_of(r.doubts.begin(), r.doubts.end(), own_word_doubt);
    });
}

// A reading that needs nothing goes before a close one above it that
// needs inputs and leaves more stated values unplaced: the question's
// values fit it, not the other.
void reading_that_needs_nothing_first(std::vector<Reading>& readings) {
    if (readings.size() < 2 || readings.front().needs.empty() || readings.front().unread < 2) return;
    const std::size_t top_unread = readings.front().unread;
    move_close_reading_first(readings, 1.25f, [&](const Reading& r) {
        return r.needs.empty() && !r.inputs.empty() && r.unread < top_unread && !has_word_doubt(r);
    });
}

// A reading that needs nothing and places every stated value goes before
// one above it that needs inputs and leaves values unplaced, within a
// wider margin than a near tie, when every word doubt it meets the other
// meets as well: its inputs are the question's values, the other's are
// not. Not when its own doubt says the question lacks the word that tells
// it from the other.
void reading_of_the_questions_values_first(const Model& model, std::vector<Reading>& readings) {
    if (readings.size() < 2 || readings.front().needs.empty() || readings.front().unread == 0) return;
    const std::vector<std::string>& top_doubts = readings.front().doubts;
    const Procedure* top_p = find_capability(model.pack.procedures, readings.front().key);
    const std::string tells_top = top_p ? "which tells this capability from " + top_p->name : std::string("\x01");
    move_close_reading_first(readings, 1.5f, [&](const Reading& r) {
        if (!r.needs.empty() || r.unread != 0 || r.inputs.empty()) return false;
        if (std::any_of(r.doubts.begin(), r.doubts.end(), [&](const std::string& d) { return d.ends_with(tells_top); }))
            return false;
        // When the other meets a word doubt of its own as well ("the asked 'proprotion'", a
        // misspelling), the words tell neither apart and the values decide.
        const bool top_own_word_doubt = std::any_of(top_doubts.begin(), top_doubts.end(), [&](const std::string& d) {
            return is_word_doubt(d) && std::find(r.doubts.begin(), r.doubts.end(), d) == r.doubts.end();
        });
        return top_own_word_doubt || std::none_of(r.doubts.begin(), r.doubts.end(), [&](const std::string& d) {
                   return is_word_doubt(d) && std::find(top_doubts.begin(), top_doubts.end(), d) == top_doubts.end();
               });
    });
}

// A reading that places every stated value, two or more, goes before one
// above it, within a wide margin, that leaves some of them unplaced and needs
// more inputs than those values could fill ("open 25 boxes ... the chance of
// at least 3 rare ones" beside a prediction from a regression or a draw from
// a finite lot), when it meets only doubts the other meets too: the
// question's numbers are its inputs, still short of one it asks for.
void reading_placing_the_values_before_one_leaving_them(std::vector<Reading>& readings) {
    if (readings.size() < 2 || readings.front().unread == 0 ||
        readings.front().needs.size() <= readings.front().unread)
        return;
    const Reading& top = readings.front();
    // It still asks for an input: the move shows what to supply, never answers.
    move_close_reading_first(readings, 1.5f, [&](const Reading& r) {
        return r.unread == 0 && r.inputs.size() >= 2 && !r.needs.empty() && r.needs.size() < top.needs.size() &&
               doubts_within(r, top);
    });
}

// A reading without any doubt goes before a close one above it whose word
// doubt says the question asks about something that one does not name
// ("a two-sample z-test for proportions" beside the power of a
// two-sample z-test), when it leaves no more values unplaced.
void undoubted_reading_before_a_word_doubt(std::vector<Reading>& readings) {
    if (readings.size() < 2 || !has_word_doubt(readings.front())) return;
    const std::size_t top_unread = readings.front().unread;
    move_close_reading_first(readings, 1.25f, [&](const Reading& r) {
        return r.doubts.empty() && r.target && r.unread <= top_unread;
    });
}

// A reading whose doubt says the question lacks the word that tells it
// from a close reading goes after that reading, when the other places
// the same inputs and meets only doubts it meets as well: the missing
// word was the only thing between them.
void reading_lacking_the_telling_word_after(const Model& model, std::vector<Reading>& readings) {
    auto input_symbols = [](const Reading& r) {
        std::vector<std::string> out;
        for (const NamedInput& in : r.inputs) out.push_back(in.symbol);
        std::sort(out.begin(), out.end());
        return out;
    };
    if (readings.size() < 2) return;
    const Reading& top = readings.front();
    const std::vector<std::string> top_inputs = input_symbols(top);
    move_close_reading_first(readings, 1.25f, [&](const Reading& r) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || r.unread > top.unread || r.needs.size() > top.needs.size() || r.doubts.size() >= top.doubts.size() ||
            input_symbols(r) != top_inputs)
            return false;
        const std::string tells = "which tells this capability from " + p->name;
        const bool named =
            std::any_of(top.doubts.begin(), top.doubts.end(), [&](const std::string& d) { return d.ends_with(tells); });
        return named && doubts_within(r, top);
    });
}

// A reading that names the asked result goes before one above it that
// names none and does not know the asked word, when that word is a word
// of its own name ("the critical F value" in a question about an ANOVA,
// "which critical t" for a t-test): what the question asks for tells the
// capability better than the words of its setting.
void reading_naming_the_asked_result_first(const Model& model, std::vector<Reading>& readings) {
    if (readings.size() < 2 || readings.front().target) return;
    const Reading& top = readings.front();
    const std::vector<std::string> unknown = unknown_asked_words(top);
    if (unknown.empty()) return;
    move_close_reading_first(readings, 2.0f, [&](const Reading& r) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || !r.target || r.unread > top.unread) return false;
        const WordSet own = distinctive_word_set(p->name);
        return std::any_of(unknown.begin(), unknown.end(), [&](const std::string& w) { return own.contains(w); });
    });
}

// The readings in order: by score, then moved where the question's values and words tell them apart.
void rank_readings(const Model& model, const SearchIndex& index, Tokens tokens, std::vector<Reading>& readings) {
    if (readings.size() >= 2) sort_readings(readings);
    design_of_the_stated_size_first(readings);
    lists_labelled_by_input_symbols(model, index, tokens, readings);
    complete_reading_without_own_word_doubt_first(readings);
    reading_that_needs_nothing_first(readings);
    reading_of_the_questions_values_first(model, readings);
    reading_placing_the_values_before_one_leaving_them(readings);
    undoubted_reading_before_a_word_doubt(readings);
    reading_lacking_the_telling_word_after(model, readings);
    reading_naming_the_asked_result_first(model, readings);
    reading_taking_many_values_before_one_taking_few(readings);
    reading_of_a_named_keyword_first(model, tokens, readings);
    reading_of_the_asked_rank_first(readings);
    complete_reading_before_one_naming_nothing(readings);
    reading_told_by_the_situation_first(model, tokens, readings);
    apply_reading_rules(model, &index, tokens, readings, "rank_early");
    critical_value_of_the_named_letter(model, tokens, readings);
    sibling_without_doubt_before_named_one(model, readings);
    undoubted_reading_first_without_values(readings);
    apply_reading_rules(model, &index, tokens, readings, "rank_late");
    known_sigma_for_a_population_deviation(model, tokens, readings);
    sample_deviation_when_sigma_unknown(model, tokens, readings);
    sample_deviation_named(model, tokens, readings);
    reading_needing_fewer_of_the_same_first(readings);
    reading_without_a_count_for_a_chance_first(model, readings);
}

// Negations a reading does not read: each is doubted, unless it names a
// thing, a group, a category or a choice the reading has read, or says what
// a question of its kind says anyway.
std::string method_said(const Model& model, Tokens tokens, std::string_view key);

struct NegationReader {
    const Model& model;
    const SearchIndex& index;
    Tokens tokens;
    // The request's own words, where a negation may set a condition on what is asked.
    std::pair<std::size_t, std::size_t> request_span;
    std::vector<std::vector<std::string>> method_words{};  // filled on the first contrast, kept for every reading
    std::map<const Procedure*, std::vector<NegatedChoice>> negated_by{};  // each capability's, read once
    std::vector<std::string> list_labels{};  // words that label a list of values
    std::vector<signed char> unknown_after{};  // negates_unknown_words per token, the same for every reading

    // A "no" inside a table a reading has read ("40 yes, 60 no") names a column there.
    // A negation the capability's own keywords say ("without replacement",
    // "no fewer than", "two-way ANOVA with no replication") is read by it.
    bool keyword_negates(const Reading& r, std::size_t i) {
        if (i + 1 >= tokens.size() || !is_word(tokens[i + 1])) return false;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return false;
        const std::vector<std::string> parts = split_at(tokens[i + 1].lower, '-');
        if (parts.empty() || parts.front().empty()) return false;
        const std::string next = normalize_word(without_apostrophes(parts.front()));
        // "not more than" says what "no more than" says: before "more",
        // "fewer", "less" or "greater" the two negations are one bound.
        static const WordSet* comparatives =
            normalized_set(std::array<std::string_view, 4>{"more", "fewer", "less", "greater"});
        const bool bound = comparatives->contains(next) && (tokens[i].lower == "no" || tokens[i].lower == "not");
        auto downward = [](const std::string& w) { return w == normalize_word("fewer") || w == normalize_word("less"); };
        for (const std::string& k : p->keywords) {
            const std::vector<std::string> words = phrase_words(k);
            for (std::size_t j = 0; j + 1 < words.size(); ++j) {
                if (!is_negation(words[j])) continue;
                const std::string kn = normalize_word(words[j + 1]);
                if (kn == next) return true;
                // "without replacment": a long keyword word misspelt by an edit or two.
                if (kn.size() >= 7 && next.size() >= 6 &&
                    bounded_edit_distance(std::u32string(kn.begin(), kn.end()), std::u32string(next.begin(), next.end()), 2) <= 2)
                    return true;
                if (bound && (words[j] == "no" || words[j] == "not") && comparatives->contains(kn) &&
                    downward(kn) == downward(next))
                    return true;
            }
        }
        return false;
    }
    // "no music (12, 14, 11)", "Without: 245, 260, 238": "no", "not" or
    // "without" at most two words before a bracket or colon and a list of
    // numbers is the name of that group of values; "without" names it
    // wherever the question writes it ("measured without and with").
    bool label_at(std::size_t i) {
        const std::string& w = tokens[i].lower;
        if (w != "no" && w != "not" && w != "without") return false;
        // Inside a run of numbers ("4, 5, not 7, 8, 9") it is no label.
        auto number = [&](std::size_t k) { return tokens[k].kind == QuestionTokenKind::Number || tokens[k].kind == QuestionTokenKind::List; };
        if (i >= 1 && (number(i - 1) || (i >= 2 && tokens[i - 1].text == "," && number(i - 2)))) return false;
        std::size_t j = i + 1;
        for (std::size_t words = 0; j < tokens.size() && is_word(tokens[j]) && words < 2; ++words) ++j;
        if (j < tokens.size() && tokens[j].kind == QuestionTokenKind::List) return true;
        if (j >= tokens.size() || (tokens[j].text != ":" && tokens[j].text != "(")) return false;
        ++j;
        for (std::size_t k = 0; k < 3; ++k, j += 2) {
            if (j >= tokens.size() || tokens[j].kind != QuestionTokenKind::Number) return false;
            if (k < 2 && (j + 1 >= tokens.size() || tokens[j + 1].text != ",")) return false;
        }
        return true;
    }
    // Negations that say what a question of this kind says anyway: "or not"
    // closing a "whether" ("equal or not"), the wording of a stated
    // alternative ("H1: not all equal"), and data "not normal" for a rank test.
    bool said_as_usual(const Reading& r, std::size_t i) {
        const std::string w = without_apostrophes(tokens[i].lower);
        if (w == "not" && i > 0 && tokens[i - 1].lower == "or" &&
            (i + 1 >= tokens.size() || (tokens[i + 1].kind == QuestionTokenKind::Symbol && tokens[i + 1].text != "(")))
            return true;
        for (std::size_t k = i; k > 0 && i - k < 4; --k) {
            const QuestionToken& t = tokens[k - 1];
            if (t.kind == QuestionTokenKind::Symbol && (t.text == "." || t.text == ";" || t.text == "?")) break;
            if (is_word(t) && (t.lower == "h1" || t.lower == "ha" || t.lower == "h₁")) return true;
        }
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || p->topic.find("nonparametric") == std::string::npos) return false;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 3; ++k)
            if (is_word(tokens[k]) && tokens[k].lower.starts_with("normal")) return true;
        // "I don't want to assume normality": the assumption, a few words on in the clause.
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 5; ++k) {
            if (!is_word(tokens[k])) break;
            if (tokens[k].lower.starts_with("assum") && k + 1 < tokens.size() && is_word(tokens[k + 1]) &&
                tokens[k + 1].lower.starts_with("normal"))
                return true;
        }
        return false;
    }
    // "tree no. 3", "No. 12": "no" with its point before a number is the
    // abbreviation of "number", not a negation.
    bool abbreviates_number(std::size_t i) {
        if (tokens[i].lower != "no" || i + 2 >= tokens.size() || tokens[i + 1].text != "." ||
            tokens[i + 1].space_before)
            return false;
        // "contract no. SC-2231", "no. B12": a code of capitals or with digits is numbered too.
        const QuestionToken& code = tokens[i + 2];
        auto digit = [](char c) { return c >= '0' && c <= '9'; };
        auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
        return code.kind == QuestionTokenKind::Number ||
               (is_word(code) && (std::any_of(code.text.begin(), code.text.end(), digit) ||
                                  (code.text.size() >= 2 && std::all_of(code.text.begin(), code.text.end(), capital))));
    }
    // "the routes don't all run the same delay", "the variances look not
    // equal": for a test, a negated sameness is the difference it tests for.
    bool negates_sameness(const Reading& r, std::size_t i) {
        if (!is_negation(without_apostrophes(tokens[i].lower))) return false;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || std::none_of(p->outputs.begin(), p->outputs.end(),
                               [](const ProcedureOutput& o) { return o.symbol == "p_value"; }))
            return false;
        // Unequal variances choose a method; a reading that chose otherwise does not read them.
        for (std::size_t k = i >= 4 ? i - 4 : 0; k < tokens.size() && k <= i + 5; ++k)
            if (is_word(tokens[k]) && (tokens[k].lower.starts_with("varian") || tokens[k].lower.starts_with("spread") ||
                                       tokens[k].lower.starts_with("deviation") || tokens[k].lower == "sds"))
                return false;
        static constexpr std::string_view kSame[] = {"equal", "equally", "same", "identical", "alike", "evenly"};
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 5 && is_word(tokens[k]); ++k)
            if (std::find(std::begin(kSame), std::end(kSame), tokens[k].lower) != std::end(kSame)) return true;
        return false;
    }
    // Two groups' counts or summaries (x1 ... x2): "without" the first
    // group's thing names the second.
    bool two_groups_without(const Reading& r, std::size_t i) {
        bool first = false, second = false, one_sided = false;
        for (const NamedInput& in : r.inputs) {
            if (in.symbol.ends_with("1")) first = true;
            if (in.symbol.ends_with("2")) second = true;
            const json::Value v = input_value_to_json(in.value);
            if (in.symbol == "alternative" && v.is_string() && v.as_string() != "two-sided") one_sided = true;
        }
        return first && second && without_names_later_group(tokens, i, one_sided);
    }
    // "patients with the block had ...; patients without it had ...", "with
    // and without eco mode": beside two lists, "without" names the other group.
    bool names_the_group_without(const Reading& r, std::size_t i) {
        if (tokens[i].lower != "without") return false;
        std::size_t lists = 0;
        for (const NamedInput& in : r.inputs)
            if (input_value_to_json(in.value).is_array()) ++lists;
        if (lists < 2) return two_groups_without(r, i);
        if (without_echoes_a_with(tokens, i)) return true;
        if (i >= 2 && tokens[i - 1].lower == "and" && tokens[i - 2].lower == "with") return true;
        const bool with_before = std::any_of(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(i),
                                             [](const QuestionToken& t) { return t.lower == "with"; });
        return with_before && i + 1 < tokens.size() &&
               (tokens[i + 1].lower == "it" || tokens[i + 1].lower == "them" ||
                tokens[i + 1].kind == QuestionTokenKind::Number || tokens[i + 1].kind == QuestionTokenKind::List);
    }
    // "drivers who fitted one (93 of 1,260) and drivers who did not (148 of
    // 1,305)": a negation that ends its clause at once names the group that
    // lacks what the other was said to have, beside two groups' values.
    bool names_the_group_who_did_not(const Reading& r, std::size_t i) {
        const std::string w = without_apostrophes(tokens[i].lower);
        if (w == "not") {
            if (i == 0 || !is_one_of({"did", "do", "does", "were", "was", "are", "is", "had", "have", "has"}, tokens[i - 1].lower))
                return false;
        } else if (!is_one_of({"didnt", "dont", "doesnt", "werent", "wasnt", "arent", "isnt", "hadnt", "havent", "hasnt"}, w)) {
            return false;
        }
        if (i + 1 < tokens.size()) {
            const QuestionToken& next = tokens[i + 1];
            if (!(next.kind == QuestionTokenKind::Number || is_one_of({"(", ",", ";", ":", ".", ")"}, next.text)))
                return false;
        }
        bool first = false, second = false, one_sided = false;
        std::size_t lists = 0;
        for (const NamedInput& in : r.inputs) {
            if (in.symbol.ends_with("1")) first = true;
            if (in.symbol.ends_with("2")) second = true;
            const json::Value v = input_value_to_json(in.value);
            if (v.is_array()) ++lists;
            if (in.symbol == "alternative" && v.is_string() && v.as_string() != "two-sided") one_sided = true;
        }
        if (!((first && second) || lists >= 2)) return false;
        if (!one_sided) return true;
        // A side is read as said of the first group. Only when the asked
        // group ("lower for the telematics group") is named by a word of the
        // first group's clause alone; "for those who skipped it" is not clear.
        std::size_t f = tokens.size();
        for (std::size_t k = tokens.size(); k-- > i + 1;)
            if (tokens[k].lower == "for") { f = k; break; }
        if (f == tokens.size()) return false;
        bool named = false;
        for (std::size_t k = f + 1; k < tokens.size(); ++k) {
            const std::string& a = tokens[k].lower;
            if (!is_word(tokens[k])) continue;
            if (is_one_of({"who", "that", "which", "without", "not", "no", "non", "other", "second"}, a)) return false;
            if (char_count(a) < 4 || is_stop_word(a)) continue;
            bool before = false, between = false;
            for (std::size_t m = 0; m < f; ++m)
                if (tokens[m].lower == a) (m < i ? before : between) = true;
            if (before && !between) named = true;
        }
        return named;
    }
    bool negated_event_said_again(std::size_t i) const { return negated_event_said_again_at(tokens, i); }
    // ", not range based", "rather than a t-test": the words after a contrast
    // name another capability's method and none of this one's, so the user
    // turns away from that method, which this reading already does.
    bool contrasts_other_method(const Reading& r, std::size_t i) {
        if (!opens_contrast(tokens, i) && !opens_correction(tokens, i) &&
            !turns_away_a_request(model.pack.lexicon, tokens, i))
            return false;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return false;
        auto words_of = [](const Procedure& q) {
            std::vector<std::string> out;
            auto add = [&](std::string_view text) {
                for (const QuestionToken& t : tokenize_question(lower_text(text)))
                    if (is_word(t) && char_count(t.lower) >= 2) out.push_back(normalize_word(t.lower));
            };
            add(q.name);
            // A keyword of one word only: "nonparametric ANOVA" does not make "ANOVA" its own.
            for (const std::string& k : q.keywords)
                if (k.find(' ') == std::string::npos) add(k);
            return out;
        };
        if (method_words.empty())
            for (const Procedure& q : model.pack.procedures) method_words.push_back(words_of(q));
        const std::vector<std::string>& own = method_words[static_cast<std::size_t>(p - model.pack.procedures.data())];
        bool other = false;
        std::size_t j = i + 1;
        if (j < tokens.size() && (tokens[j].lower == "than" || tokens[j].lower == "of")) ++j;
        for (std::size_t seen = 0; j < tokens.size() && seen < 3 && is_word(tokens[j]); ++j) {
            const std::string w = normalize_word(tokens[j].lower);
            if (w == "a" || w == "an" || w == "the") continue;
            ++seen;
            if (std::find(own.begin(), own.end(), w) != own.end()) return false;
            if (!other)
                for (std::size_t k = 0; k < model.pack.procedures.size(); ++k) {
                    if (model.pack.procedures[k].key == p->key) continue;
                    const std::vector<std::string>& ws = method_words[k];
                    if (std::find(ws.begin(), ws.end(), w) != ws.end()) { other = true; break; }
                }
        }
        return other;
    }
    // "the data aren't normal so use Spearman": like a nonparametric test, any
    // rank method is what data not normal call for.
    bool rank_method_not_normal(const Reading& r, std::size_t i) {
        if (!is_negation(without_apostrophes(tokens[i].lower))) return false;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return false;
        bool rank = lower_text(p->name).find("rank") != std::string::npos;
        for (const std::string& k : p->keywords)
            if (lower_text(k).find("rank") != std::string::npos) rank = true;
        if (!rank) return false;
        // "do not use the normal approximation" asks for the exact test, no
        // reason for ranks.
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 5 && is_word(tokens[k]); ++k)
            if (tokens[k].lower.starts_with("approx")) return false;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 3; ++k)
            if (is_word(tokens[k]) && tokens[k].lower.starts_with("normal")) return true;
        // "no idea if the scores are normal", "not sure the data are normal": a
        // doubt of normal data, said in the clause, is a reason for ranks too.
        if (lack_word_after(i) != 0)
            for (std::size_t k = i + 1; k < tokens.size() && k <= i + 7; ++k) {
                if (is_one_of({",", ".", ";", ":", "?", "!"}, std::string_view(tokens[k].text))) break;
                if (is_word(tokens[k]) && tokens[k].lower.starts_with("normal")) return true;
            }
        // "without assuming the scores are bell-shaped", "only ratings, not
        // real measurements", "told not to compare averages": a reason given
        // for going by ranks, as the model's words for such reasons say it.
        const Lexicon& lex = model.pack.lexicon;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 6; ++k) {
            if (is_one_of({",", ".", ";", ":", "?", "!"}, std::string_view(tokens[k].text))) break;
            if (is_word(tokens[k]) && lex.has("normal_named", tokens[k].lower)) return true;
        }
        return negation_gives_reason_for_ranks(lex, tokens, i);
    }
    // "do not use the normal approximation", "without approximating": a
    // capability whose method is exact already works without one.
    bool sets_aside_approximation(const Reading& r, std::size_t i) const {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        return p && negates_an_approximation(i) && lower_text(p->method).find("exact") != std::string::npos;
    }
    // The same beside a capability whose method is an approximation turns
    // that method away, whatever else the words might be read as.
    bool turns_away_own_approximation(const Reading& r, std::size_t i) const {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        return p && negates_an_approximation(i) && lower_text(p->method).find("approximation") != std::string::npos;
    }
    bool negates_an_approximation(std::size_t i) const {
        if (!is_negation(without_apostrophes(tokens[i].lower))) return false;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 5 && is_word(tokens[k]); ++k)
            if (tokens[k].lower.starts_with("approx")) return true;
        return false;
    }
    bool labels_a_list(std::size_t i) {
        if (tokens[i].lower != "without") return label_at(i);
        return std::find(list_labels.begin(), list_labels.end(), tokens[i].lower) != list_labels.end();
    }
    // "SPSS isn't available. ...", "a p-value isn't enough and ...": outside
    // the request, a negation whose words to the clause's end hold no number
    // and none of the words that name a capability, its topic, inputs or
    // results (nor a misspelling of one) turns no word of any reading around.
    // In the request it may set a condition on what is asked ("lasts 1000
    // hours with no lubrication").
    bool negates_unknown_words(std::size_t i) {
        if (unknown_after.size() != tokens.size()) unknown_after.assign(tokens.size(), -1);
        if (unknown_after[i] < 0) unknown_after[i] = reads_unknown_words(i) ? 1 : 0;
        return unknown_after[i] == 1;
    }
    bool reads_unknown_words(std::size_t i) const {
        if (!is_negation(without_apostrophes(tokens[i].lower))) return false;
        if (i >= request_span.first && i < request_span.second) return false;
        const std::vector<std::string>& named = index.naming_words;
        std::size_t seen = 0;
        for (std::size_t j = i + 1; j < tokens.size() && seen < 3; ++j) {
            const QuestionToken& t = tokens[j];
            if (t.kind == QuestionTokenKind::Symbol && (t.text == "," || t.text == "." || t.text == ";" ||
                                                        t.text == "?" || t.text == "!"))
                break;
            // "isn't enough and I need ...": a conjunction opens the next clause.
            if (is_word(t) && (t.lower == "and" || t.lower == "but" || t.lower == "so" || t.lower == "because"))
                break;
            if (!is_word(t)) return false;
            for (const std::string& part : split_at(without_apostrophes(t.lower), '-')) {
                const std::string n = normalize_word(part);
                if (n.empty() || is_stop_word(n)) continue;
                if (is_negation(n) || std::binary_search(named.begin(), named.end(), n)) return false;
                const std::vector<WordMatch> near = expand_word(named, n, false);
                if (std::any_of(near.begin(), near.end(), [](const WordMatch& m) { return m.weight >= kTwoEditsWeight; }))
                    return false;
                ++seen;
            }
        }
        return seen > 0;
    }
    // "My colleague says the residuals show no autocorrelation.", "It looks
    // monotonic but not linear.": outside the request, in a sentence that
    // states no value, a negation within a claim or an impression someone
    // reports is what the data are asked to weigh; it turns nothing round.
    bool negates_within_a_claim(std::size_t i) {
        if (!is_negation(without_apostrophes(tokens[i].lower))) return false;
        if (i >= request_span.first && i < request_span.second) return false;
        auto boundary = [&](std::size_t k) {
            const std::string& t = tokens[k].text;
            return t == "." || t == "?" || t == "!" || t == ";";
        };
        std::size_t from = i;
        while (from > 0 && !boundary(from - 1)) --from;
        std::size_t to = i;
        while (to < tokens.size() && !boundary(to)) ++to;
        if (request_span.first < to && request_span.second > from) return false;
        static constexpr std::string_view kClaim[] = {
            "say",   "says",     "said",  "reckon",  "reckons", "claim",  "claims", "claimed", "think", "thinks",
            "thought", "believe", "believes", "suggest", "suggests", "show", "looks", "seems",   "argue", "argues",
            "insist", "insists"};
        bool claim = false;
        for (std::size_t k = from; k < to; ++k) {
            if (tokens[k].kind == QuestionTokenKind::Number || tokens[k].kind == QuestionTokenKind::List) return false;
            if (k < i && is_word(tokens[k]) &&
                std::find(std::begin(kClaim), std::end(kClaim), tokens[k].lower) != std::end(kClaim))
                claim = true;
        }
        return claim;
    }
    // "the null hypothesis of no association", "H0: no difference": a null
    // hypothesis says "no effect" by its definition.
    bool states_the_null(std::size_t i) {
        for (std::size_t k = i; k > 0 && i - k < 4; --k) {
            const QuestionToken& t = tokens[k - 1];
            if (t.kind == QuestionTokenKind::Symbol && (t.text == "." || t.text == ";" || t.text == "?")) break;
            if (is_word(t) && (t.lower == "null" || t.lower == "h0" || t.lower == "ho" || t.lower == "h₀")) return true;
        }
        return false;
    }
    // "the coating makes no difference", "the drug has no effect": a claim of
    // the null, which the test weighs; it turns nothing round. A question put
    // with the negation ("is there no association?") is still doubted.
    bool says_the_null_in_words(std::size_t i) {
        if (tokens[i].lower != "no" || i + 1 >= tokens.size() || !is_word(tokens[i + 1])) return false;
        static constexpr std::string_view kNull[] = {"difference", "association", "effect", "relationship", "change"};
        if (std::find(std::begin(kNull), std::end(kNull), tokens[i + 1].lower) == std::end(kNull)) return false;
        static constexpr std::string_view kSay[] = {"made", "makes", "make", "has", "have", "had", "shows", "show"};
        return i > 0 && is_word(tokens[i - 1]) &&
               std::find(std::begin(kSay), std::end(kSay), without_apostrophes(tokens[i - 1].lower)) != std::end(kSay);
    }
    // "a confidence interval, not just r", "not only the mean": what follows
    // is wanted besides, nothing is taken away.
    bool adds_not_removes(std::size_t i) {
        return tokens[i].lower == "not" && i + 1 < tokens.size() &&
               (tokens[i + 1].lower == "just" || tokens[i + 1].lower == "only" || tokens[i + 1].lower == "merely");
    }
    // "a yes/no question", "answer yes or no": the two answers of a question
    // put to people, which a share counts; nothing is negated.
    bool answers_yes_or_no(std::size_t i) {
        const std::string& w = tokens[i].lower;
        if (w == "yes-no" || w == "yes/no") return true;
        return w == "no" && i >= 2 && (tokens[i - 1].text == "/" || tokens[i - 1].lower == "or") &&
               tokens[i - 2].lower == "yes";
    }
    // "with no prior estimate", "without a preliminary guess": no earlier value
    // is known, so an optional input with a default that the reading left
    // out takes its default, as the user means.
    bool no_prior_value(const Reading& r, std::size_t i) {
        if (tokens[i].lower != "no" && tokens[i].lower != "without") return false;
        static constexpr std::string_view kPrior[] = {"prior", "previous", "preliminary", "earlier", "pilot", "planning"};
        bool prior = false;
        for (std::size_t j = i + 1; j < tokens.size() && j <= i + 2 && is_word(tokens[j]); ++j)
            if (std::find(std::begin(kPrior), std::end(kPrior), tokens[j].lower) != std::end(kPrior)) prior = true;
        if (!prior) return false;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return false;
        return std::any_of(p->inputs.begin(), p->inputs.end(), [&](const ProcedureInput& in) {
            return !in.required && in.default_value && in.type != "choice" &&
                   std::none_of(r.inputs.begin(), r.inputs.end(), [&](const NamedInput& v) { return v.symbol == in.symbol; });
        });
    }
    // "the population sigma is not known": a reading that takes no known sigma
    // reads the negation as the unknown sigma it says.
    // "I don't know the population's spread" says the same of a reading of a
    // mean that takes no sigma: it works from the sample's own spread.
    bool negates_known_spread(const Reading& r, std::size_t i) {
        const std::string w = without_apostrophes(tokens[i].lower);
        const bool not_known = (w == "not" || w == "isnt" || w == "arent") && i + 1 < tokens.size() && tokens[i + 1].lower == "known";
        const bool lacked = !not_known && lacks_population_spread(model.pack.lexicon, tokens, i);
        if (!not_known && !lacked) return false;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || lower_text(p->name).find("sigma known") != std::string::npos) return false;
        if (not_known) return says_sigma_unknown(tokens);
        const bool takes_sigma = std::any_of(p->inputs.begin(), p->inputs.end(), [](const ProcedureInput& in) { return in.symbol == "sigma"; });
        const bool of_a_mean = lower_text(p->name).find("mean") != std::string::npos ||
                               std::any_of(p->inputs.begin(), p->inputs.end(), [](const ProcedureInput& in) {
                                   return in.meaning.find("mean") != std::string::npos;
                               });
        return !takes_sigma && of_a_mean;
    }
    // "don't assume equal variances": the reading took the negated choice's
    // other value, so the negation is read.
    bool turns_a_choice(const Reading& r, std::size_t i) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return false;
        auto it = negated_by.find(p);
        if (it == negated_by.end()) it = negated_by.emplace(p, negated_choices(*p, tokens)).first;
        for (const NegatedChoice& n : it->second)
            if (n.negation == i && std::any_of(r.inputs.begin(), r.inputs.end(), [&](const NamedInput& v) {
                    return v.symbol == n.input->symbol && v.value.is_text() && v.value.as_text() == n.input->choices[1 - n.choice];
                }))
                return true;
        return false;
    }
    // "columns: infected, not infected", "smoker / no smoker", "(yes, no) =
    // 9": beside a table of counts a negation names the other category of a
    // pair, whose plain word the question also writes; it turns nothing round.
    bool names_the_other_category(const Reading& r, std::size_t i) {
        const bool table = std::any_of(r.inputs.begin(), r.inputs.end(), [](const NamedInput& in) {
            const json::Value v = input_value_to_json(in.value);
            return v.is_array() && v.size() > 0 && v.at(0).is_array();
        });
        if (!table) return false;
        const std::string w = without_apostrophes(tokens[i].lower);
        auto plain_elsewhere = [&](const std::string& word) {
            for (std::size_t k = 0; k < tokens.size(); ++k) {
                if (k == i + 1 || !is_word(tokens[k]) || tokens[k].lower != word) continue;
                if (k > 0 && is_word(tokens[k - 1]) && is_negation(without_apostrophes(tokens[k - 1].lower))) continue;
                return true;
            }
            return false;
        };
        if (w == "no") {
            auto mark = [&](std::size_t k) {
                return k < tokens.size() && (tokens[k].text == "/" || tokens[k].text == "," || tokens[k].text == "(" ||
                                             tokens[k].text == ")");
            };
            // "spray/no spray" with no "yes": the word after it may still name the pair.
            if (((i > 0 && mark(i - 1)) || mark(i + 1)) && plain_elsewhere("yes")) return true;
        }
        if ((w == "not" || w == "no") && i + 1 < tokens.size() && is_word(tokens[i + 1]) &&
            !is_stop_word(tokens[i + 1].lower))
            return plain_elsewhere(tokens[i + 1].lower);
        // "13 of the 15 plots not using it" beside "6 of the 12 plots using the
        // spray": the same words without the negation name the other group.
        if (w == "not" && i > 0 && i + 1 < tokens.size() && is_word(tokens[i - 1]) && is_word(tokens[i + 1]))
            for (std::size_t k = 1; k + 1 < i; ++k)
                if (tokens[k].lower == tokens[i - 1].lower && tokens[k + 1].lower == tokens[i + 1].lower) return true;
        return false;
    }
    // "a trimmed mean, so the bad day doesn't drag it up", "an average that
    // isn't pulled by the extremes": beside a measure that resists extremes,
    // a negated pull in a clause of purpose says why it is asked; "don't
    // count the last value" (no purpose) still drops a value.
    bool extremes_kept_out(const Reading& r, std::size_t i) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return false;
        const std::string name = lower_text(p->name);
        bool robust = name.find("trimmed") != std::string::npos || name.find("median") != std::string::npos;
        for (const std::string& k : p->keywords)
            if (lower_text(k).find("robust") != std::string::npos) robust = true;
        if (!robust) return false;
        auto ends = [&](std::size_t k) {
            const std::string& t = tokens[k].text;
            return t == "." || t == "?" || t == "!" || t == ";" || t == ":";
        };
        bool purpose = false;
        for (std::size_t k = i, steps = 0; k > 0 && steps < 10 && !ends(k - 1); --k, ++steps)
            if (is_word(tokens[k - 1]) && (tokens[k - 1].lower == "so" || tokens[k - 1].lower == "that" ||
                                           tokens[k - 1].lower == "which"))
                purpose = true;
        // "I don't want one huge value to throw it off": a wish said with the
        // negation is such a purpose too.
        const bool wish = i + 1 < tokens.size() && is_word(tokens[i + 1]) &&
                          model.pack.lexicon.has("wish_words", tokens[i + 1].lower);
        if (!purpose && !wish) return false;
        static constexpr std::string_view kPull[] = {"drag", "drags", "dragged", "skew", "skews", "skewed", "distort",
                                                     "distorts", "distorted", "pull", "pulls", "pulled", "affect",
                                                     "affects", "affected", "sway", "swayed", "inflate", "inflated",
                                                     "count", "matter", "dominate", "influence", "influenced", "bias",
                                                     "biased", "throw", "spoil", "ruin", "wreck", "mess"};
        // "so I don't want those to skew things": the pull may come after a wish.
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + (wish ? 8 : 4) && !ends(k); ++k)
            if (is_word(tokens[k]) &&
                std::find(std::begin(kPull), std::end(kPull), tokens[k].lower) != std::end(kPull))
                return true;
        return false;
    }
    // "9 bulbs burnt out at ..., except that the ones at 610 and 900 were
    // taken out still working (censored)": beside follow-up events read,
    // "except" names the censored times.
    // "we don't know when they'll leave", "hadn't relapsed by the end", "not
    // yet failed": beside statuses read with some censored, a negation that
    // says an event is not yet seen is the censoring those statuses hold.
    bool says_the_event_unseen(const Reading& r, std::size_t i) const {
        if (!is_negation(without_apostrophes(tokens[i].lower)) || !reads_censored_statuses(r)) return false;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 6; ++k) {
            if (is_one_of({",", ".", ";", ":", "?", "!"}, std::string_view(tokens[k].text))) return false;
            if (is_word(tokens[k]) && model.pack.lexicon.has("event_not_yet_seen", without_apostrophes(tokens[k].lower))) return true;
        }
        return false;
    }
    // "it doesn't matter how long I've waited", "no matter which day": what
    // has no bearing on the answer is set aside; the order of things not
    // mattering ("the order doesn't matter") may choose a method, and stays.
    bool says_it_has_no_bearing(std::size_t i) const {
        if (!is_negation(without_apostrophes(tokens[i].lower))) return false;
        std::size_t k = i + 1;
        while (k < tokens.size() && k <= i + 3 && is_word(tokens[k]) && model.pack.lexicon.has("softening_words", tokens[k].lower)) ++k;
        if (k >= tokens.size() || !is_one_of({"matter", "matters", "mattered"}, tokens[k].lower)) return false;
        for (std::size_t b = i > 4 ? i - 4 : 0; b < i; ++b)
            if (is_word(tokens[b]) && model.pack.lexicon.has("order_words", tokens[b].lower)) return false;
        return true;
    }
    // "not normally distributed" beside the test that assumes no such thing:
    // a negation within the words that say the reading's own method
    // ("method_said:<key>") is that method. With that method said, so is a
    // negation of normal data ("without assuming the scores are bell-shaped").
    bool within_own_method_said(const Reading& r, std::size_t i) const {
        const std::string cls = "method_said:" + r.key;
        if (!model.pack.lexicon.defines(cls)) return false;
        if (is_negation(without_apostrophes(tokens[i].lower)) && !method_said(model, tokens, r.key).empty())
            for (std::size_t k = i + 1; k < tokens.size() && k <= i + 6; ++k) {
                if (is_one_of({",", ".", ";", ":", "?", "!"}, std::string_view(tokens[k].text))) break;
                if (is_word(tokens[k]) && model.pack.lexicon.has("normal_named", tokens[k].lower)) return true;
            }
        for (const std::vector<std::string>& ph : model.pack.lexicon.phrases(cls))
            for (std::size_t at = 0; at < ph.size(); ++at) {
                if (at > i || i - at + ph.size() > tokens.size() || !is_negation(without_apostrophes(ph[at]))) continue;
                bool all = true;
                for (std::size_t k = 0; k < ph.size() && all; ++k) all = tokens[i - at + k].lower == ph[k];
                if (all) return true;
            }
        return false;
    }
    static bool reads_censored_statuses(const Reading& r) {
        return std::any_of(r.inputs.begin(), r.inputs.end(), [](const NamedInput& in) {
            const json::Value v = input_value_to_json(in.value);
            if (!v.is_array() || v.size() < 3) return false;
            bool zero = false;
            for (std::size_t k = 0; k < v.size(); ++k) {
                const json::Value& e = v.at(k);
                if (!e.is_number()) return false;
                const double x = e.if_number()->to_double();
                if (x != 0 && x != 1) return false;
                zero = zero || x == 0;
            }
            return zero;
        });
    }
    bool except_censored(const Reading& r, std::size_t i) {
        if (tokens[i].lower != "except") return false;
        if (!reads_censored_statuses(r)) return false;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 16; ++k) {
            const std::string& t = tokens[k].text;
            if (t == "." || t == "?" || t == "!" || t == ";") return false;
            if (tokens[k].lower.starts_with("censor") || tokens[k].lower == "still") return true;
        }
        return false;
    }
    // "give me the geometric mean instead?": "instead" closing a clause just
    // after this capability's own name says it is the method chosen.
    bool chosen_instead(const Reading& r, std::size_t i) {
        if (tokens[i].lower != "instead" || i == 0) return false;
        if (i + 1 < tokens.size() && !(tokens[i + 1].text == "?" || tokens[i + 1].text == "." ||
                                       tokens[i + 1].text == "!" || tokens[i + 1].lower == "please"))
            return false;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return false;
        const std::vector<std::string> own = phrase_words(lower_text(p->name));
        for (std::size_t k = i, steps = 0; k > 0 && steps < 3 && is_word(tokens[k - 1]); --k, ++steps)
            if (tokens[k - 1].lower.size() >= 4 &&
                std::find(own.begin(), own.end(), tokens[k - 1].lower) != own.end())
                return true;
        return false;
    }
    // "I'd rather use the exact Mann-Whitney test", "I'd rather use a
    // rank-based test": a preference for this capability's own method (a word
    // of its name, or ranks for a rank method), with no "than" after it.
    bool prefers_own_method(const Reading& r, std::size_t i) {
        if (tokens[i].lower != "rather" || i == 0) return false;
        if (!is_one_of({"i'd", "id", "would", "we'd", "wed", "d"}, lower_word_at(tokens, i - 1))) return false;
        if (!is_one_of({"use", "do", "run", "have", "try", "go"}, lower_word_at(tokens, i + 1))) return false;
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) return false;
        const std::vector<std::string> own = phrase_words(lower_text(p->name));
        bool rank = lower_text(p->name).find("rank") != std::string::npos;
        for (const std::string& k : p->keywords) rank = rank || lower_text(k).find("rank") != std::string::npos;
        bool named = false;
        for (std::size_t k = i + 2; k < tokens.size() && k <= i + 8; ++k) {
            const std::string& t = tokens[k].text;
            if (t == "." || t == "?" || t == "!" || t == ";") break;
            if (tokens[k].lower == "than") return false;
            for (const std::string& part : split_at(tokens[k].lower, '-')) {
                if (part.size() >= 4 && std::find(own.begin(), own.end(), part) != own.end()) named = true;
                // "go by ranks", "rank-based".
                if (rank && model.pack.lexicon.has("rank_words", part)) named = true;
            }
            if (std::find(own.begin(), own.end(), tokens[k].lower) != own.end() && tokens[k].lower.size() >= 4) named = true;
        }
        return named;
    }
    // "a 3% chance that someone asks for a meal that was never ordered": a
    // negation in a clause that describes a thing, after a chance is stated in
    // the same sentence, says what the thing is and turns no event round.
    bool describes_a_thing(std::size_t i) {
        const std::string w = without_apostrophes(tokens[i].lower);
        if (w != "not" && w != "never") return false;
        std::size_t k = i;
        for (std::size_t steps = 0; k > 0 && steps < 2 &&
                                    is_one_of({"was", "were", "is", "are", "had", "has", "have", "been", "be", "did"},
                                              lower_word_at(tokens, k - 1));
             ++steps)
            --k;
        if (k == i || k < 2 || !is_one_of({"that", "which", "who"}, lower_word_at(tokens, k - 1))) return false;
        const std::string_view noun = lower_word_at(tokens, k - 2);
        if (noun.size() < 3 || is_stop_word(std::string(noun)) ||
            is_one_of({"chance", "chances", "probability", "odds", "likelihood", "risk", "likely", "sure", "fact"}, noun))
            return false;
        for (std::size_t b = k - 2; b-- > 0;) {
            const std::string& t = tokens[b].text;
            if (t == "." || t == "?" || t == "!" || t == ";") return false;
            if (is_one_of({"chance", "probability", "odds", "likelihood"}, lower_word_at(tokens, b))) return true;
        }
        return false;
    }
    // "a 7% chance my car won't start ... that it lets me down at least once",
    // "a 3% chance of a parcel not arriving ... at least one late": the chance
    // a question states is of the negated event, and the chance of at least
    // one asks about that event again. The question's one negation, said in
    // the clause of the chance, turns nothing round.
    bool states_the_chance_of_a_negated_event(const Reading& r, std::size_t i) const {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p || lower_text(p->name).find("at least one") == std::string::npos) return false;
        const auto negations = std::count_if(tokens.begin(), tokens.end(), [](const QuestionToken& t) {
            return is_word(t) && is_negation(without_apostrophes(t.lower));
        });
        if (negations != 1) return false;
        bool chance = false;
        for (std::size_t k = i; k-- > 0 && k + 8 >= i && !chance;) {
            if (is_one_of({".", ";", "?", "!", ","}, std::string_view(tokens[k].text))) break;
            chance = is_word(tokens[k]) && model.pack.lexicon.has("chance_words", tokens[k].lower);
        }
        if (!chance) return false;
        for (std::size_t k = i + 1; k + 2 < tokens.size(); ++k)
            if (tokens[k].lower == "at" && tokens[k + 1].lower == "least" &&
                is_one_of({"once", "one", "1"}, std::string_view(tokens[k + 2].lower)))
                return true;
        return false;
    }
    // The words that label a list of values, read once for every reading.
    void find_list_labels() {
        for (std::size_t i = 0; i < tokens.size(); ++i)
            if (is_word(tokens[i]) && label_at(i)) list_labels.push_back(tokens[i].lower);
    }

    bool lacks_a_spread_not_taken(const Reading& r, std::size_t i) const {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        const std::size_t k = lack_word_after(i);
        return p && k != 0 && lacks_how_much_values_vary(model.pack.lexicon, tokens, k) && takes_no_spread_of_a_mean(*p);
    }
    bool describes_the_asker(std::size_t i) const { return describes_the_asker_at(model.pack.lexicon, tokens, i); }
    bool lacks_what_the_reading_does_not_take(const Reading& r, std::size_t i) const {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        const std::size_t k = lack_word_after(i);
        return p && k != 0 && lacks_nothing_taken(model.pack.lexicon, *p, tokens, k);
    }
    // "I don't have the raw data", "no idea how much they vary": the negation
    // says what the user lacks, not what is asked; the next word is one of
    // having or knowing. Its own kind of doubt, for the answer gate to weigh.
    bool says_only_a_lack(std::size_t i) const { return lack_word_after(i) != 0; }
    // The word of having or knowing that the negation at i is said of, past
    // softening words ("don't really know"), or 0 when it states no lack.
    std::size_t lack_word_after(std::size_t i) const {
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 3; ++k) {
            if (!is_word(tokens[k])) return 0;
            const std::string w = without_apostrophes(tokens[k].lower);
            if (model.pack.lexicon.has("states_a_lack", w)) return k;
            if (!model.pack.lexicon.has("softening_words", w)) return 0;
        }
        return 0;
    }
    // "not sure which test to use", "I don't know how to start", "no idea
    // whether this is significant": the user lacks only the way to the
    // answer, or the answer itself, which is what the question asks. A doubt
    // about an assumption ("not sure if the variances are equal") may change
    // the method, and a lacked amount ("don't know how many trials") is a
    // lacked value; neither is read here.
    bool lacks_only_the_way(std::size_t i) const {
        const std::size_t k = lack_word_after(i);
        if (k == 0) return false;
        const Lexicon& lex = model.pack.lexicon;
        std::size_t j = k + 1;
        // "no idea as to which", "not sure about how".
        while (j < tokens.size() && j <= k + 2 && is_word(tokens[j]) && is_one_of({"of", "about", "as", "to"}, tokens[j].lower)) ++j;
        if (j >= tokens.size() || !is_word(tokens[j])) return false;
        const std::string& w = tokens[j].lower;
        if (w == "whether" || w == "if") {
            for (std::size_t m = j + 1; m < tokens.size(); ++m) {
                if (is_one_of({",", ".", ";", ":", "?", "!"}, std::string_view(tokens[m].text))) break;
                if (is_word(tokens[m]) && lex.has("doubted_assumptions", without_apostrophes(tokens[m].lower))) return false;
            }
            return true;
        }
        if (w == "how")
            return j + 1 < tokens.size() && is_word(tokens[j + 1]) && !lex.has("how_of_amount", tokens[j + 1].lower);
        if (w == "which" || w == "what")
            for (std::size_t m = j + 1; m < tokens.size() && m <= j + 3 && is_word(tokens[m]); ++m)
                if (lex.has("ways_of_working", tokens[m].lower)) return true;
        return false;
    }
    // "without using tables", "no calculator", "don't use software": an aid
    // to working the answer out is set aside, and the answer is the same.
    bool sets_aside_a_working_aid(std::size_t i) const {
        if (!is_negation(without_apostrophes(tokens[i].lower))) return false;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 4 && is_word(tokens[k]); ++k) {
            const std::string w = without_apostrophes(tokens[k].lower);
            if (model.pack.lexicon.has("working_aids", w)) return true;
            if (!model.pack.lexicon.has("working_aid_words", w)) return false;
        }
        return false;
    }
    // Every rule below reads a negation at i: a token with none, whole or as
    // a part of a hyphened word, is passed over without asking them.
    bool holds_a_negation(std::size_t i) const {
        if (is_negation(without_apostrophes(tokens[i].lower))) return true;
        for (const std::string& part : split_at(tokens[i].lower, '-'))
            if (!part.empty() && is_negation(without_apostrophes(part))) return true;
        return false;
    }
    // Doubts the first negation of the question this reading does not read.
    void doubt_unread_negation(Reading& r) {
        bool said = false;
        for (std::size_t i = 0; i < tokens.size() && !said; ++i) {
            if (!is_word(tokens[i]) || !holds_a_negation(i) ||
                std::binary_search(r.table_tokens.begin(), r.table_tokens.end(), i))
                continue;
            if (turns_away_own_approximation(r, i)) {
                r.doubts.push_back("the word '" + without_apostrophes(tokens[i].lower) + "' changes the meaning in a way this reader does not read");
                break;
            }
            if (names_the_other_category(r, i)) continue;
            if (extremes_kept_out(r, i) || chosen_instead(r, i) || describes_a_thing(i) || except_censored(r, i)) continue;
            if (says_the_event_unseen(r, i) || says_it_has_no_bearing(i) || within_own_method_said(r, i)) continue;
            if (prefers_own_method(r, i)) continue;
            if (joined_negation_names_a_thing(tokens[i].lower) || names_a_cell_of_paired_answers(tokens, r, i)) continue;
            if (keyword_negates(r, i) || labels_a_list(i) || said_as_usual(r, i) || abbreviates_number(i)) continue;
            if (negates_sameness(r, i) || names_the_group_without(r, i) || negated_event_said_again(i)) continue;
            if (names_the_group_who_did_not(r, i)) continue;
            if (negates_unknown_words(i) || states_the_null(i) || adds_not_removes(i) || no_prior_value(r, i)) continue;
            if (answers_yes_or_no(i) || says_no_as_an_answer(tokens, i) || sets_aside_naive_working(tokens, i)) continue;
            if (says_the_null_in_words(i) || negates_within_a_claim(i)) continue;
            // The words turned away, or said of a spread the reading does not
            // take, are then no asked words this capability lacks.
            if (contrasts_other_method(r, i) || lacks_a_spread_not_taken(r, i)) {
                drop_asked_word_doubts(r.doubts, tokens, i + 1, i + 10);
                continue;
            }
            // "I'd rather not assume ...": the "not" after it is judged itself.
            if (tokens[i].lower == "rather" && i + 1 < tokens.size() && tokens[i + 1].lower == "not") continue;
            if (rank_method_not_normal(r, i) || describes_the_asker(i) || lacks_what_the_reading_does_not_take(r, i)) continue;
            if (turns_a_choice(r, i) || states_the_chance_of_a_negated_event(r, i)) continue;
            if (negates_known_spread(r, i) || lacks_only_the_way(i) || sets_aside_approximation(r, i)) continue;
            if (sets_aside_a_working_aid(i)) {
                // The set-aside word is then no asked word this capability lacks.
                const std::string about = "the question asks about '" + without_apostrophes(tokens[i].lower) + "', which this capability does not mention";
                std::erase(r.doubts, about);
                continue;
            }
            if (const Procedure* p = find_capability(model.pack.procedures, r.key); p && (negates_own_event(model.pack, *p, tokens, i) || says_none_of_counted_events(*p, tokens, i) ||
                      negates_putting_back(*p, tokens, i) || restates_success_on_trial(*p, tokens, i) ||
                      asks_robust_figure(*p, tokens, i) || without_describes_counted_event(*p, tokens, i) ||
                      still_before_the_event(*p, tokens, i) || restates_an_exact_count(model.pack.lexicon, *p, tokens, i)))
                continue;
            for (const std::string& part : split_at(tokens[i].lower, '-')) {
                const std::string w = without_apostrophes(part);
                if (part.empty() || !is_negation(w)) continue;
                r.doubts.push_back(says_only_a_lack(i)
                                       ? "the word '" + w + "' says only what is not at hand, which this reader does not read"
                                       : "the word '" + w + "' changes the meaning in a way this reader does not read");
                said = true;
                break;
            }
        }
    }
};

// "still subscribed at the last check", "with numbers this small", "by the
// box-plot fences": a situation that says what a capability's method does
// tells it from a sibling as its name would. The model's lexicon holds such
// words per capability ("method_said:<key>"). The sibling doubt is settled;
// a sibling that reads the question whole as well is doubted instead, unless
// the words said are its own too.
std::string method_said(const Model& model, Tokens tokens, std::string_view key) {
    const Lexicon& lex = model.pack.lexicon;
    const std::string cls = "method_said:" + std::string(key);
    if (!lex.defines(cls)) return {};
    for (const std::vector<std::string>& ph : lex.phrases(cls))
        if (says_phrase_in_order(tokens, ph)) return join_keys(ph, " ");
    for (const std::string& w : question_words(tokens))
        if (lex.has(cls, lower_text(w))) return lower_text(w);
    return {};
}

void settle_siblings_by_the_method_said(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    constexpr std::string_view kHead = "the question does not say '";
    constexpr std::string_view kFrom = "', which tells this capability from ";
    for (Reading& r : readings) {
        const std::string said = method_said(model, tokens, r.key);
        if (said.empty()) continue;
        const Procedure* own = find_capability(model.pack.procedures, r.key);
        if (!own) continue;
        const bool whole = r.needs.empty() && r.unread == 0;
        std::vector<std::string> kept;
        std::vector<std::string> rivals;
        for (const std::string& d : r.doubts) {
            const std::size_t from = d.find(kFrom);
            if (!d.starts_with(kHead) || from == std::string::npos) {
                kept.push_back(d);
                continue;
            }
            const std::string sibling = d.substr(from + kFrom.size());
            std::vector<std::string> whole_rivals;
            bool rival_told = false;
            for (const Reading& other : readings) {
                const Procedure* p = find_capability(model.pack.procedures, other.key);
                if (!p || p->name != sibling || !other.needs.empty() || other.unread != 0) continue;
                rival_told = rival_told || !method_said(model, tokens, other.key).empty();
                whole_rivals.push_back(other.key);
            }
            if (!whole_rivals.empty() && (!whole || rival_told)) {
                kept.push_back(d);
                continue;
            }
            rivals.insert(rivals.end(), whole_rivals.begin(), whole_rivals.end());
        }
        r.doubts = std::move(kept);
        for (Reading& other : readings)
            if (std::find(rivals.begin(), rivals.end(), other.key) != rivals.end())
                other.doubts.push_back("the question names '" + said + "', the method of " + own->name);
    }
}

// One superlative at token i: "most expensive", "least reliable" (two
// tokens) or one word of a superlative's ending ("cheapest"); its length, or 0.
std::size_t superlative_at(Tokens tokens, std::size_t i) {
    if (i >= tokens.size() || !is_word(tokens[i])) return 0;
    const std::string& w = tokens[i].lower;
    if ((w == "most" || w == "least") && i + 1 < tokens.size() && is_word(tokens[i + 1]) &&
        !is_one_of({"of", "and", "or", "likely", "common", "often", "frequent", "popular", "typical"}, tokens[i + 1].lower))
        return 2;
    return w.size() >= 6 && w.ends_with("est") && !is_one_of({"interest", "request", "biggest"}, w) ? 1 : 0;
}

// "How far apart are the cheapest and the most expensive?": a pair of
// superlatives joined by "and" names the two extremes of the data; beside a
// capability that gives both, 'most' or 'least' is no word it lacks.
void settle_superlative_pairs(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    bool pair = false;
    for (std::size_t i = 0; i < tokens.size() && !pair; ++i) {
        const std::size_t a = superlative_at(tokens, i);
        if (a == 0) continue;
        std::size_t k = i + a;
        if (k >= tokens.size() || !is_one_of({"and", "or", "to"}, tokens[k].lower)) continue;
        ++k;
        if (k < tokens.size() && tokens[k].lower == "the") ++k;
        pair = superlative_at(tokens, k) > 0 && (tokens[i].lower == "most" || tokens[i].lower == "least" ||
                                                 tokens[k].lower == "most" || tokens[k].lower == "least");
    }
    if (!pair) return;
    const Lexicon& lex = model.pack.lexicon;
    for (Reading& r : readings) {
        const Procedure* p = find_capability(model.pack.procedures, r.key);
        if (!p) continue;
        std::size_t extremes = 0;
        for (const ProcedureOutput& o : p->outputs) {
            std::string w;
            bool names = false;
            for (const char c : lower_text(o.meaning) + " ") {
                if (c >= 'a' && c <= 'z') {
                    w.push_back(c);
                    continue;
                }
                names = names || lex.has("extreme_value_words", w);
                w.clear();
            }
            extremes += names ? 1 : 0;
        }
        if (extremes < 2) continue;
        for (std::string_view w : {"most", "least"}) {
            std::erase(r.doubts, "the question asks about '" + std::string(w) + "', which this capability does not mention");
            std::erase(r.doubts, "the asked '" + std::string(w) + "' is not a word of this capability");
        }
    }
}

// Doubts of the readings that no single reader settles, then the settling of close pairs.
void doubt_and_settle(const Model& model, Tokens tokens, std::vector<Reading>& readings) {
    if (names_an_event_and_its_failure(tokens))
        for (Reading& r : readings) r.doubts.push_back("the question names an event and its failure; which one a stated chance is of is not clear");
    settle_negated_equal_variances(model, tokens, readings);
    settle_siblings_by_the_method_said(model, tokens, readings);
    settle_superlative_pairs(model, tokens, readings);
    doubt_the_other_tail(model, tokens, readings);
    apply_reading_rules(model, nullptr, tokens, readings, "doubt_words");
    doubt_one_quantity_read_as_another(model, tokens, readings);
    doubt_one_of_several_summaries_asked(model, tokens, readings);
    doubt_one_value_for_an_average(model, tokens, readings);
    doubt_deviation_for_distances_measured(model, tokens, readings);
    doubt_sampling_without_replacement_when_put_back(model, tokens, readings);
    apply_reading_rules(model, nullptr, tokens, readings, "doubt_parts");
    settle_paired_answers_asked_as_change(model, tokens, readings);
    settle_population_or_sample(model, tokens, readings);
    complete_reading_of_the_asked_result_first(tokens, readings);
    doubtless_reading_of_the_asked_result_first(model, tokens, readings);
    summaries_before_raw_data_readings(model, tokens, readings);
    one_list_before_an_unstated_second(model, readings);
    critical_value_before_its_test(model, tokens, readings);
    doubt_complete_readings_beside_a_named_one(model, tokens, readings);
    // 14.
    if (!model.pack.formulas.empty()) {
        const bool complete_formula = std::any_of(readings.begin(), readings.end(), [&](const Reading& r) {
            return r.complete() && find_capability(model.pack.formulas, r.key);
        });
        if (complete_formula) keep_formula_readings(readings, model.pack.formulas);
    }
}

}  // namespace

json::Value answer_question_as_read(const Model& model, std::string_view asked) {
    // 1.-2. Limits and tokens.
    if (char_count(asked) > kMaxQuestionChars)
        return outcome_record(kInvalidInput, "The question is longer than " + std::to_string(kMaxQuestionChars) + " characters.");
    const std::string plain = plain_critical_subscripts(model, asked);
    const std::string_view question = plain;
    QuestionWords words;
    if (std::optional<json::Value> none = read_the_words(model, question, words)) return std::move(*none);
    const std::vector<QuestionToken>& all = words.all;
    const Tokens tokens(all);

    // 3. The shared index and the stripped range.
    const std::shared_ptr<const SearchIndex> shared = index_for_model(model);
    const SearchIndex& index = *shared;
    const TokenRange range = strip_request_words(tokens);
    const Tokens stripped = token_span(tokens, range);

    // 4.-7. Documented forms first.
    if (std::optional<json::Value> form = answer_by_documented_form(model, tokens, words.as_written, words.formula_read,
                                                                    words.z_read, stripped))
        return std::move(*form);
    // A method the model knows and does not compute is said so, not read as the nearest capability.
    if (std::optional<json::Value> not_computed = answer_method_not_computed(model, tokens)) return std::move(*not_computed);

    // 8.-9. Content words.
    const std::vector<DocumentScore> scores = score_documents(index, distinct_content_words(model.pack, stripped));
    if (scores.empty())
        return outcome_record(kUnrecognizedFormat,
                              "No capability of this model matches these words. Search the capabilities or use "
                              "one of the documented examples.");

    // 10. Formula readings first, with the notes on the wording.
    FormReadings formula_reads;
    if (!model.pack.formulas.empty()) formula_reads = read_with_form(model, index, tokens, scores);
    std::vector<Reading> readings = std::move(formula_reads.readings);
    const std::vector<std::string>& notes = formula_reads.notes;
    // 11. Readings of the best candidate procedures.
    read_candidates(model, index, tokens, words.by_rows, words.by_records, scores, notes, readings);
    // 12.
    rank_readings(model, index, tokens, readings);
    // 13. Negation.
    NegationReader negations{model, index, tokens, question_verb_span(tokens)};
    negations.find_list_labels();
    for (Reading& r : readings) negations.doubt_unread_negation(r);
    doubt_and_settle(model, tokens, readings);
    // 15.
    if (trace_on()) trace(readings);

    // 16.
    if (readings.empty()) {
        json::Value rec = outcome_record(kOutOfScope, "No capability of this model reads this question" +
                                                          (notes.empty() ? std::string() : " (" + join_keys(notes, "; ") + ")") +
                                                          ". Search the capabilities, or use a documented example.");
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < scores.size() && i < 4; ++i) keys.push_back(index.documents[scores[i].document].key);
        rec.set("alternatives", alternatives_list(model, keys));
        return rec;
    }
    // Values to follow: the reading its words name asks for them, whatever else a setting's words meet.
    if (const std::size_t own = own_values_to_follow(model, tokens, readings); own != kNoReading) {
        if (trace_on()) std::fprintf(stderr, "the asker's own values to follow: %s\n", readings[own].key.c_str());
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < readings.size() && keys.size() < 3; ++i)
            if (i != own && readings[i].key != readings[own].key) keys.push_back(readings[i].key);
        return answer_record(model, readings[own], "reader", alternatives_list(model, keys));
    }
    if (reads_nothing(model, index, asked, tokens, readings)) {
        json::Value rec = outcome_record(kOutOfScope, "No capability of this model reads this question. Search the "
                                                      "capabilities, or use a documented example.");
        rec.set("alternatives", alternatives_list(model, found_by_rare_words(model, index, scores, stripped)));
        return rec;
    }
    return choose_reading(model, readings);
}

namespace {

// The answer of a whole reading the gate trusts, its doubts named in the
// message for the user to check (and listed as records with the trace on).
json::Value answer_despite_doubts(const Model& model, const Reading& reading, const json::Value& alternatives) {
    Reading trusted = reading;
    trusted.doubts.clear();
    json::Value rec = answer_record(model, trusted, "reader", alternatives);
    std::string message = rec.get("message").is_string() ? std::string(rec.get("message").as_string()) : std::string();
    message += " Check the reading: " + join_keys(reading.doubts, "; ") + ".";
    rec.set("message", message);
    if (trace_on()) rec.set("doubts", doubts_record(model, reading.doubts));
    return rec;
}

// Close readings that offer no choice beside the best one: one whose asked
// result is the same number ("at least one" six as a binomial count of at
// least 1: the same question), or one whose values its own capability
// rejects ("two sided" read as a power of 2) while the best one solves.
// Each reading is solved once.
void drop_close_readings_of_no_choice(const Model& model, const Reading& best, const std::vector<Reading>& later,
                                      std::vector<std::size_t>& close) {
    const Procedure* p = find_capability(model.pack.procedures, best.key);
    if (close.empty() || !p) return;
    const Answer own_answer = solve(model, best.key, best.inputs, std::nullopt);
    // The result asked of the best one, when it is its main one (the one a reply shows).
    const std::optional<double> own =
        best.target && *best.target == p->primary ? result_value(own_answer, *best.target) : std::nullopt;
    std::erase_if(close, [&](std::size_t i) {
        const Reading& r = later[i];
        const Procedure* q = find_capability(model.pack.procedures, r.key);
        if (!q) return false;
        const Answer a = solve(model, r.key, r.inputs, std::nullopt);
        if (own) {
            std::optional<double> other = r.target && *r.target == q->primary ? result_value(a, *r.target) : std::nullopt;
            // The same result asked of both, the other's not its main one.
            if (!other && r.target && *r.target == *best.target) other = result_value(a, *r.target);
            if (other && std::fabs(*other - *own) <= 1e-12 * std::max(1.0, std::fabs(*own))) return true;
        }
        return own_answer.outcome == kSolved && a.outcome == kInvalidInput;
    });
}

}  // namespace

json::Value choose_reading(const Model& model, const std::vector<Reading>& readings) {
    if (readings.empty()) return outcome_record(kOutOfScope, "No capability of this model reads this question.");
    // 17.
    std::vector<std::size_t> complete;
    for (std::size_t i = 0; i < readings.size(); ++i)
        if (readings[i].complete()) complete.push_back(i);
    const Reading& top = readings.front();
    if (complete.empty()) {
        std::vector<std::string> keys;
        for (std::size_t i = 1; i < readings.size(); ++i)
            if (readings[i].key != top.key) keys.push_back(readings[i].key);
        // A reading that fits whole and is held back only by doubts that the
        // model's record says seldom mark a wrong reading is answered, unless
        // another capability's reading fits as whole and scores as close as
        // complete readings must be to leave the choice to the user.
        const bool rival = std::any_of(readings.begin() + 1, readings.end(), [&](const Reading& r) {
            return r.key != top.key && r.needs.empty() && r.unread == 0 && r.score * 1.2f >= top.score;
        });
        const bool clear = stands_clear(readings);
        json::Value rec;
        if (top.needs.empty() && top.unread == 0 && !rival &&
            answers_doubted_reading(model.pack.doubt_trust, model.pack.lexicon, top.doubts, clear))
            rec = answer_despite_doubts(model, top, alternatives_list(model, keys));
        // Values the capability rejects make a doubted reading likelier wrong
        // than the user's values wrong: the doubts are listed, not the rejection.
        const json::Value& outcome = rec.get("outcome");
        if (rec.is_null() || (outcome.is_string() && outcome.as_string() == kInvalidInput))
            rec = answer_record(model, top, "reader", alternatives_list(model, keys));
        if (trace_on() && !top.doubts.empty()) rec.set("stands_clear", clear);
        return rec;
    }
    // 18.
    const Reading& best = readings[complete.front()];
    std::vector<Reading> later;
    for (std::size_t i = 1; i < complete.size(); ++i) later.push_back(readings[complete[i]]);
    std::vector<std::size_t> close = close_readings(model, best, later);
    drop_close_readings_of_no_choice(model, best, later, close);
    if (!close.empty()) {
        std::vector<std::string> keys;
        for (std::size_t i : close) keys.push_back(later[i].key);
        json::Value rec = answer_record(model, best, "reader", alternatives_list(model, keys));
        rec.set("outcome", kAmbiguous);
        rec.erase("answer");
        std::vector<std::string> all_keys{best.key};
        all_keys.insert(all_keys.end(), keys.begin(), keys.end());
        rec.set("message", "This question can be read by several capabilities (" + join_keys(all_keys) + "): choose one.");
        return rec;
    }
    // Both read the same values; the question names the result of the
    // complete one, and neither the result nor the name of the other ("the
    // correlation" beside a covariance page whose example shares the
    // question's subject).
    auto doubted = [&](std::string_view prefix) {
        return std::any_of(top.doubts.begin(), top.doubts.end(), [&](const std::string& d) { return d.starts_with(prefix); });
    };
    const bool names_only_best = best.target && !top.target && top.needs.empty() && top.unread == 0 &&
                                 doubted(kNamesNoResult) &&
                                 doubted("the question does not say '");
    // "90% CI for μx − μy" beside a test of the same lists: the top one leaves
    // a stated value unplaced, names no result and meets a word it does not
    // mention; the complete one places every value and names its result.
    const bool places_and_names_only_best = best.target && !top.target && top.needs.empty() && best.unread == 0 &&
                                            top.unread > 0 &&
                                            doubted(kNamesNoResult) &&
                                            doubted("the question asks about '");
    // "What's the average song length?" beside a weighted mean: the top one
    // lacks an input and names no result of its own, the complete one places
    // every value and is named by the asked words.
    const bool lacks_and_names_only_best = best.target && !top.target && !top.needs.empty() && best.unread == 0 &&
                                           best.doubts.empty() &&
                                           doubted(kNamesNoResult);
    // The top reading is doubted because the question asks for the complete
    // one's prediction ("what price for a car aged 6?").
    const std::string best_name = capability_kind(model, best.key).first;
    const bool asks_best_prediction =
        best.target && std::any_of(top.doubts.begin(), top.doubts.end(), [&](const std::string& d) {
            return d.starts_with("the question asks for a prediction (") && d.ends_with("which " + best_name + " gives");
        });
    if (top.key == best.key || best.score * 1.5f > top.score || names_only_best || places_and_names_only_best || asks_best_prediction ||
        lacks_and_names_only_best)
        return answer_record(model, best, "reader", json::Value::array());
    json::Value rec = answer_record(model, top, "reader", alternatives_list(model, {best.key}));
    rec.set("outcome", kAmbiguous);
    rec.erase("answer");
    rec.set("message", "This could be " + capability_kind(model, top.key).first + " or " +
                           capability_kind(model, best.key).first + ": choose one.");
    return rec;
}

std::string ask_json(const Model& model, const json::Value& request) {
    const json::Value* q = request.find("question");
    if (!q || !q->is_string())
        return json::write(outcome_record(kInvalidInput, "An ask request needs a \"question\" text."));
    return json::write(answer_question(model, q->as_string()));
}

}  // namespace qv
