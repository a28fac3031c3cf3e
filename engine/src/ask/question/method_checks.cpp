// Checks of a named method, levels, chart letters, designs, settings and
// the labels of placed values.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// The words each capability is named by after an author, in the pack's
// order: a capitalised word of a name or keyword after its first word, or a
// keyword that is that word alone ("Wilson", "Welch"). Made once per pack
// and thread, as every reading asks.
const std::vector<WordSet>& pack_author_words(const Pack& pack) {
    struct Cached {
        const Pack* pack = nullptr;
        std::size_t procedures = 0;
        std::vector<WordSet> words;
    };
    thread_local Cached cached;
    if (cached.pack == &pack && cached.procedures == pack.procedures.size()) return cached.words;
    cached = Cached{&pack, pack.procedures.size(), {}};
    for (const Procedure& o : pack.procedures) {
        WordSet& out = cached.words.emplace_back();
        auto add = [&](std::string_view phrase, bool first_too) {
            std::vector<std::string> words;
            for (const QuestionToken& t : tokenize_question(phrase))
                if (is_word(t)) words.push_back(t.text);
            for (std::size_t k = first_too ? 0 : 1; k < words.size(); ++k) {
                std::string w = words[k];
                if (w.ends_with("'s")) w = w.substr(0, w.size() - 2);
                if (w.size() >= 4 && std::isupper(static_cast<unsigned char>(w[0])) &&
                    std::all_of(w.begin() + 1, w.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }))
                    out.insert(normalize_word(lower_text(w)));
            }
        };
        add(o.name, false);
        for (const std::string& k : o.keywords) add(k, phrase_words(k).size() == 1);
    }
    return cached.words;
}

// "a confidence interval for the rate ... Use the Wilson interval": a method
// named after its author, said with a capital anywhere in the question, is
// the method of the capability so named; another one taking the same inputs
// and never named so is not the one asked for, whatever words the two share.
void check_method_named_for_sibling(ReadState& s) {
    const Procedure& p = s.procedure;
    const std::vector<Procedure>& all = s.model.pack.procedures;
    auto symbols = [](const Procedure& o) {
        std::vector<std::string> out;
        for (const ProcedureInput& in : o.inputs) out.push_back(lower_text(in.symbol));
        std::sort(out.begin(), out.end());
        return out;
    };
    const std::vector<std::string> mine = symbols(p);
    // "the Wald interval fails here, so use Wilson's": both named, the words
    // around them tell which (check_siblings).
    std::vector<std::size_t> siblings;
    std::optional<std::size_t> self;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].key == p.key) self = i;
        else if (all[i].inputs.size() == p.inputs.size() && symbols(all[i]) == mine) siblings.push_back(i);
    }
    if (siblings.empty() || !self) return;
    const std::vector<WordSet>& authors = pack_author_words(s.model.pack);
    for (const std::string& w : authors[*self])
        if (s.qn.contains(w)) return;
    const WordSet own = name_and_keyword_phrase_words(p);
    for (std::size_t i = 1; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t) || t.text.size() < 4 || !std::isupper(static_cast<unsigned char>(t.text[0]))) continue;
        if (sentence_end(s.tokens[i - 1]) || s.tokens[i - 1].text == ":") continue;
        std::string w = t.lower;
        if (w.ends_with("'s")) w = w.substr(0, w.size() - 2);
        w = normalize_word(w);
        if (own.contains(w)) continue;
        for (std::size_t o : siblings) {
            if (!authors[o].contains(w)) continue;
            s.doubt(fill2("the question names '{}', the method of {}", w, all[o].name));
            return;
        }
    }
}

// "the correlation at the 0.05 level": a confidence level below one half is
// a significance level said where a confidence was read; nobody asks for a
// 5% interval, so the reading is doubted rather than answered.
void check_confidence_below_half(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!meaning_has(in, {"confidence level"})) continue;
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || !(it->second.is_float() || it->second.is_int())) continue;
        const double v = it->second.is_float() ? it->second.as_float() : static_cast<double>(it->second.as_int());
        if (v > 0 && v < 0.5) s.doubt(fill("{} is read as a confidence level below one half", in.symbol));
    }
}

// "Test at α = 0.05", "alpha of 0.01": an alpha said with a small value is the
// significance level, and names no capability called by "alpha" (Cronbach's
// alpha) unless the question says more of that name.
void check_alpha_as_level(ReadState& s) {
    const std::string name = lower_text(s.procedure.name);
    if (name.find("alpha") == std::string::npos) return;
    bool level = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        const std::string& w = s.tokens[i].lower;
        if (!is_word(s.tokens[i]) || (w != "alpha" && w != "\u03b1")) continue;
        std::size_t k = i + 1;
        while (k < s.n && k <= i + 3 && s.tokens[k].kind != QuestionTokenKind::Number) ++k;
        const bool small = k < s.n && k <= i + 3 && s.tokens[k].kind == QuestionTokenKind::Number &&
                           s.tokens[k].value > 0 && s.tokens[k].value <= 0.2;
        if (!small) return;  // an alpha not said as a level may name the capability
        level = true;
    }
    if (!level) return;
    for (const std::string& w : content_words(s.procedure.name))
        if (w != "alpha" && s.qn.contains(w)) return;
    for (const std::string& k : s.procedure.keywords)
        for (const std::string& w : content_words(k))
            if (w != "alpha" && w.size() > 3 && s.qn.contains(w)) return;
    s.doubt("the alpha said is a significance level, not this capability's result");
}

// "x-bar and s charts", "the R chart", "an xbar-R chart": the letter said
// beside "chart" or after "x-bar and" names which of the paired charts is
// meant; a capability named by the other letter is not the one asked for.
void check_chart_letter(ReadState& s) {
    const std::string name = lower_text(s.procedure.name);
    const std::size_t at = name.find("x-bar and ");
    if (at == std::string::npos || at + 11 > name.size() || (at + 11 < name.size() && name[at + 11] != ' ')) return;
    const char own = name[at + 10];
    if (own != 'r' && own != 's') return;
    bool says_own = false, says_other = false;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const std::string& w = s.tokens[i].lower;
        char letter = 0;
        if ((w == "r" || w == "s") &&
            (word_at(s, i + 1, "chart") || word_at(s, i + 1, "charts") || (i > 0 && word_at(s, i - 1, "and"))))
            letter = w[0];
        else if ((w.starts_with("xbar-") || w.starts_with("x-bar-")) && (w.ends_with("-r") || w.ends_with("-s")))
            letter = w.back();
        if (!letter) continue;
        if (letter == own) says_own = true;
        else says_other = true;
    }
    if (says_other && !says_own)
        s.doubt(fill("the question names the {} chart, not this one", std::string(1, own == 'r' ? 's' : 'r')));
}

// "a 2^3 factorial", "2x2x2", "2 × 2", "two cubed": the number of two-level
// factors the question gives its design, or 0 when it gives none.
int told_design_factors(const ReadState& s) {
    auto two_at = [&](std::size_t i) {
        return i < s.n && ((s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].value == 2.0) ||
                           s.tokens[i].lower == "two");
    };
    auto small_count = [&](std::size_t i) -> int {
        if (i >= s.n || s.tokens[i].kind != QuestionTokenKind::Number) return 0;
        const double v = s.tokens[i].value;
        return v == 2.0 ? 2 : v == 3.0 ? 3 : 0;
    };
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!two_at(i)) continue;
        const QuestionToken& next = s.tokens[i + 1];
        if (next.text == "^") {
            if (const int k = small_count(i + 2)) return k;
            continue;
        }
        if (next.text == "\u00b2" || next.lower == "squared") return 2;
        if (next.text == "\u00b3" || next.lower == "cubed") return 3;
        if (next.lower == "x2") return 2;
        if (next.lower == "x2x2") return 3;
        int twos = 1;
        for (std::size_t j = i; j + 2 < s.n && (s.tokens[j + 1].text == "*" || s.tokens[j + 1].lower == "x") &&
                                two_at(j + 2);
             j += 2)
            ++twos;
        if (twos == 2 || twos == 3) return twos;
    }
    return 0;
}

// A two-level design whose size the question states otherwise ("my 2^3
// factorial" beside the 2^2 design) is not this one.
void check_design_size(ReadState& s) {
    const int k = design_factors(s.procedure);
    if (k == 0) return;
    const int told = told_design_factors(s);
    if (told != 0 && told != k) s.doubt(fill("the question describes a design of {} factors", std::to_string(told)));
}

// A table of responses read as blocks by treatments, where the question says
// nothing of blocks ("anova: 10 12 11 | 15 14 16 | 9 8 10"), is as likely to be
// groups compared one way: a blocked analysis needs its blocks said, by name
// ("blocks", "RCBD", "two-way", "without replication", "randomised block")
// or by each unit taking every treatment ("each runner ran every shoe").
// "using each field as a block", "a randomized block ANOVA", "a block
// design": the question says its groups are crossed with blocks, which a
// one-way comparison leaves out of its error.
bool says_a_block_design(Tokens tokens) {
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!is_word(tokens[i])) continue;
        const std::string& w = tokens[i].lower;
        const std::string& next = tokens[i + 1].lower;
        const bool block_next = next == "block" || next == "blocks" || next == "blocked";
        if (w == "rcbd") return true;
        if ((w.starts_with("randomi") || w == "complete") && block_next) return true;
        if (w == "block" && (next == "design" || next == "designs")) return true;
        if (w == "as" && (block_next || ((next == "a" || next == "one") && i + 2 < tokens.size() &&
                                         tokens[i + 2].lower == "block")))
            return true;
    }
    return false;
}

// "Baker A: 62, 65, 63, 66, 61, 64, 63; Baker B: 60, 62, 59, 63, 61, 60":
// two lists of unlike length are no measurements of the same pairs.
void check_pairs_of_one_length(ReadState& s) {
    std::vector<std::size_t> lengths;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector" || lower_text(in.meaning).find("pair") == std::string::npos) continue;
        const auto at = s.placed.find(in.symbol);
        if (at == s.placed.end()) continue;
        const json::Value v = input_value_to_json(at->second);
        if (v.is_array()) lengths.push_back(v.items().size());
    }
    if (lengths.size() == 2 && lengths[0] != lengths[1])
        s.doubt("the two lists differ in length, so they are not measurements of the same pairs");
}

bool each_took_every_treatment(const ReadState& s) {
    std::vector<std::size_t> lengths;
    for (const json::Value* v : placed_arrays(s)) lengths.push_back(v->items().size());
    if (lengths.size() < 2 ||
        !std::all_of(lengths.begin(), lengths.end(), [&](std::size_t n) { return n == lengths.front(); }))
        return false;
    // "each ... all three", "each tried every": the two said close together, in one sentence.
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.tokens[i].lower != "each") continue;
        for (std::size_t j = i + 1; j < s.n && j <= i + 6; ++j) {
            if (sentence_end(s.tokens[j])) break;
            if (is_word(s.tokens[j]) && (s.tokens[j].lower == "every" || s.tokens[j].lower == "all")) return true;
        }
    }
    return false;
}

void check_blocks_said(ReadState& s) {
    const std::string name = lower_text(s.procedure.name);
    if (name.starts_with("one-way") && says_a_block_design(s.tokens))
        s.doubt("the question says the design has blocks, which this capability leaves out");
    // "Four tasters each scored all three teas. Ann: 7, 5, 8; Bob: ...": lists
    // of one length, each a unit that took every treatment, are the rows of
    // blocks, not groups of their own.
    if (name.starts_with("one-way") && each_took_every_treatment(s))
        s.doubt("the question says each unit took every treatment, which is a design with blocks");
    if (name.find("block") == std::string::npos) return;
    static constexpr std::string_view kBlock[] = {"block", "blocks", "blocked", "blocking", "blok", "bloks",
                                                  "rcbd", "two-way", "twoway", "2-way", "replication"};
    bool each = false, every = false;
    for (std::size_t i = 0; i < s.tokens.size(); ++i) {
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t)) continue;
        if (std::find(std::begin(kBlock), std::end(kBlock), t.lower) != std::end(kBlock)) return;
        if (t.lower == "two" && i + 1 < s.tokens.size() && s.tokens[i + 1].lower == "way") return;
        if (t.lower.starts_with("randomi") && i + 1 < s.tokens.size() && s.tokens[i + 1].lower.starts_with("bl")) return;
        each = each || t.lower == "each";
        every = every || t.lower == "every" || t.lower == "all";
    }
    if (each && every) return;
    s.doubt("the question does not say what the blocks are");
}

// Whether an asked word says a setting of one of the capability's choice
// inputs rather than a result: a choice or a word of its gloss ("a pooled
// t-test", "an equal-variance CI"), or the tails of a test with a choice of
// alternative ("a two-tailed test").
bool says_a_setting(const Procedure& p, std::string_view word) {
    const std::vector<std::string> parts = split_at(word, '-');
    // "Welch's": a choice named after a person, written possessive.
    const std::string_view base = word.ends_with("'s") ? word.substr(0, word.size() - 2) : word;
    for (const ProcedureInput& in : p.inputs) {
        if (in.type != "choice") continue;
        for (const std::string& c : in.choices) {
            if (lower_text(c) == word || lower_text(c) == base) return true;
            for (const std::string& g : phrase_words(choice_gloss(in.meaning, c)))
                if (char_count(g) >= 4 && normalize_word(g) == normalize_word(word)) return true;
        }
        const bool tails = std::any_of(in.choices.begin(), in.choices.end(), [](const std::string& c) {
            return c == "two-sided" || c == "two-tailed";
        });
        if (tails && parts.size() == 2 &&
            (parts[0] == "one" || parts[0] == "two" || parts[0] == "left" || parts[0] == "right" ||
             parts[0] == "upper" || parts[0] == "lower") &&
            (parts[1] == "sided" || parts[1] == "tailed"))
            return true;
        // "two tail", "one tailed (upper)": the tail word written apart from its count, and the count.
        if (tails && parts.size() == 1 &&
            (word == "tail" || word == "tails" || word == "tailed" || word == "sided" || word == "taled" ||
             word == "one" || word == "two" || word == "both"))
            return true;
    }
    return false;
}

// The words right before a run of stated values ("heart rate 132, 140, ...",
// "speed: 8, 9, ..."), but no word that joins ("the mean of 3, 5, 8").
WordSet value_labels(const ReadState& s) {
    WordSet out = s.derived_labels;
    auto is_run = [&](std::size_t k) {
        return k < s.n && (s.tokens[k].kind == QuestionTokenKind::List ||
                           (s.tokens[k].kind == QuestionTokenKind::Number && k + 2 < s.n &&
                            s.tokens[k + 1].text == "," && s.tokens[k + 2].kind == QuestionTokenKind::Number) ||
                           // "control 3.2 2.9 3.5": a terse run parted by blanks alone.
                           (s.tokens[k].kind == QuestionTokenKind::Number && k + 2 < s.n &&
                            s.tokens[k + 1].kind == QuestionTokenKind::Number &&
                            s.tokens[k + 2].kind == QuestionTokenKind::Number));
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        std::size_t next = i + 1;
        if (next < s.n && s.tokens[next].text == ":") ++next;
        // "J1 (6, 8, 7)", "Amy {2, 3}": a row in brackets after its label.
        if (next + 2 < s.n && (s.tokens[next].text == "(" || s.tokens[next].text == "{" || s.tokens[next].text == "[") &&
            s.tokens[next + 1].kind == QuestionTokenKind::Number && s.tokens[next + 2].text == ",") {
            const std::string w = normalize_word(s.tokens[i].lower);
            if (!is_stop_word(w)) out.insert(w);
            continue;
        }
        // "speed (km/h) 8, 9, ...": a unit in brackets between the label and its values.
        if (next < s.n && s.tokens[next].text == "(") {
            std::size_t close = next + 1;
            while (close < s.n && close < next + 6 && s.tokens[close].text != ")") ++close;
            if (close < s.n && s.tokens[close].text == ")") next = close + 1;
        }
        const std::string w = normalize_word(s.tokens[i].lower);
        if (is_run(next) && !is_stop_word(w)) out.insert(w);
        // "line 1: 500.2, 499.8, ...", "Diet 2: 1.9, 2.2", "line A [40.2, ...]": a
        // label numbered or lettered before its colon, bracket or values.
        if (i + 2 < s.n && !is_stop_word(w) &&
            (s.tokens[i + 1].kind == QuestionTokenKind::Number ||
             (is_word(s.tokens[i + 1]) && s.tokens[i + 1].text.size() == 1 &&
              std::isupper(static_cast<unsigned char>(s.tokens[i + 1].text[0]))))) {
            std::size_t after = i + 2;
            if (s.tokens[after].text == ":") ++after;
            const bool bracket = after + 2 < s.n && (s.tokens[after].text == "[" || s.tokens[after].text == "(") &&
                                 s.tokens[after + 1].kind == QuestionTokenKind::Number && s.tokens[after + 2].text == ",";
            if ((after > i + 2 || s.tokens[i + 1].kind != QuestionTokenKind::Number) && (is_run(after) || bracket))
                out.insert(w);
        }
    }
    return out;
}

// Whether the asked clause from `begin` only labels runs of the user's
// values ("g2 times 3 4 6 events 1 0 1"): each word stands before a run of
// numbers or before another such word, and none is a word of the
// capability's name or keywords ("mean 14 22 9" asks for the mean). Such a
// clause is data, not a request.
bool labels_of_values(const ReadState& s, std::size_t begin, std::size_t end) {
    end = std::min(end, s.n);
    auto run_at = [&](std::size_t k) {
        return k + 1 < end && s.tokens[k].kind == QuestionTokenKind::Number &&
               (s.tokens[k + 1].kind == QuestionTokenKind::Number ||
                (s.tokens[k + 1].text == "," && k + 2 < end && s.tokens[k + 2].kind == QuestionTokenKind::Number));
    };
    const WordSet& names = name_and_keyword_words(s.procedure);
    bool words = false;
    for (std::size_t i = begin; i < end; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t)) continue;
        words = true;
        if (names.contains(normalize_word(t.lower))) return false;
        std::size_t next = i + 1;
        if (next < end && s.tokens[next].text == ":") ++next;
        if (run_at(next)) continue;
        if (next < end && is_word(s.tokens[next])) {
            std::size_t after = next + 1;
            if (after < end && s.tokens[after].text == ":") ++after;
            if (run_at(after)) continue;
        }
        return false;
    }
    return words;
}

// "a CI for p", "an interval for rho": the usual symbol of a population
// parameter after "for" or "of" stands for the parameter's name.
bool parameter_symbol_named(std::string_view part, const WordSet& words) {
    static constexpr std::pair<std::string_view, std::string_view> kParameters[] = {
        {"mu", "mean"}, {"sigma", "deviation"}, {"p", "proportion"}, {"pi", "proportion"}, {"rho", "correlation"}};
    for (const auto& [symbol, name] : kParameters)
        if (part == symbol) return words.contains(std::string(name));
    return false;
}

// Money and physical measures of the user's world ("the cost of a bearing",
// "the weight of the relay"): no capability gives one, so asked without a
// word of the capability they stay a doubt even when its name stands beside
// every value.
bool names_a_world_measure(std::string_view nn) {
    static constexpr std::string_view kMeasures[] = {"cost",   "price", "profit", "revenue", "weight", "mass",
                                                     "salary", "wage",  "income", "fee",     "tax"};
    return std::find(std::begin(kMeasures), std::end(kMeasures), nn) != std::end(kMeasures);
}

// Whether the question says in full a keyword of several words that holds
// the input's letter ("estimate y", "regress y on x"): the letter is part of
// the capability's own phrase, not an input asked for. The keyword must hold
// the start of the asked phrase, so a letter asked elsewhere keeps its doubt.
bool says_keyword_holding(const ReadState& s, const Procedure& p, const std::string& letter,
                          std::optional<std::size_t> begin) {
    if (!begin) return false;
    for (const std::string& k : p.keywords) {
        std::vector<std::string> words;
        for (const QuestionToken& t : tokenize_question(k))
            if (is_word(t)) words.push_back(t.lower);
        if (words.size() < 2 || std::find(words.begin(), words.end(), letter) == words.end()) continue;
        for (std::size_t i = 0; i + words.size() <= s.n; ++i) {
            if (i > *begin || i + words.size() <= *begin) continue;
            std::size_t j = 0;
            while (j < words.size() && is_word(s.tokens[i + j]) && s.tokens[i + j].lower == words[j]) ++j;
            if (j == words.size()) return true;
        }
    }
    return false;
}

// A negation that names the other category of counted things is a label,
// not a change of meaning: "not defective" beside "2 defective parts", or
// "14 did not" after a count that went to an input. Such tokens are read as
// the table's own words.
void mark_complement_negations(ReadState& s) {
    static constexpr std::string_view kNegations[] = {"no", "not", "dont", "didnt", "doesnt", "isnt", "arent",
                                                      "wasnt", "werent"};
    static constexpr std::string_view kAuxiliaries[] = {"did", "do", "does", "were", "was", "are", "is", "had", "have"};
    auto one_of = [](std::string_view w, const auto& list) {
        return std::find(std::begin(list), std::end(list), w) != std::end(list);
    };
    const WordSet counted = counted_words(s);
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || !one_of(without_apostrophes(s.tokens[i].lower), kNegations)) continue;
        const bool next_word = i + 1 < s.n && is_word(s.tokens[i + 1]);
        bool complement = next_word && counted.contains(normalize_word(s.tokens[i + 1].lower));
        // "20 not;", "14 did not.": the count of the other category, its words left out.
        std::size_t before = i - 1;
        if (before > 0 && is_word(s.tokens[before]) && one_of(s.tokens[before].lower, kAuxiliaries)) --before;
        if (!next_word && number_went_to_input(s, before)) complement = true;
        if (complement) s.reading.table_tokens.push_back(i);
    }
    std::sort(s.reading.table_tokens.begin(), s.reading.table_tokens.end());
}

// The words of the asked clause written right before a value that went to
// an input ("poisson mean 0.8 prob at least 2", "shape 2, scale 100"): terse
// questions label their values so, and such a label asks for nothing.
WordSet labels_of_placed_values(const ReadState& s, std::size_t begin, std::size_t end) {
    WordSet out;
    for (std::size_t i = begin; i < end && i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        std::size_t j = i + 1;
        if (j < s.n && (s.tokens[j].text == "=" || s.tokens[j].text == ":")) ++j;
        if (j >= s.n) continue;
        const bool list = s.tokens[j].kind == QuestionTokenKind::List && s.used[j];
        if (!list && !number_went_to_input(s, j)) continue;
        out.insert(normalize_word(s.tokens[i].lower));
        // "standard deviation 0.3", "lower limit 11.5": the word before the
        // label labels the value with it when both name one input together.
        if (i == 0 || !is_word(s.tokens[i - 1]) || is_stop_word(s.tokens[i - 1].lower)) continue;
        const std::string pair = s.tokens[i - 1].lower + " " + s.tokens[i].lower;
        const bool names_input = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
            return is_scalar_type(in.type) && (" " + lower_text(in.meaning) + " ").find(" " + pair + " ") != std::string::npos;
        });
        if (names_input) out.insert(normalize_word(s.tokens[i - 1].lower));
    }
    return out;
}

// "dose 10 20 30 ..., response 12 19 31 ...; what's the predicted
// response at 35?": a word that labels a list of the user's data read into
// an input names the user's variable wherever it stands, so asking about it
// asks about the data and no other capability.
WordSet labels_of_placed_lists(const ReadState& s) {
    WordSet out;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || is_stop_word(s.tokens[i].lower)) continue;
        std::size_t j = i + 1;
        if (s.tokens[j].text == "(") {
            while (j < s.n && j < i + 6 && s.tokens[j].text != ")") ++j;
            ++j;
        }
        if (j < s.n && (s.tokens[j].text == "=" || s.tokens[j].text == ":")) ++j;
        // "the sales are 32, 51, ...": a label joined to its values by a verb of being.
        else if (word_at(s, j, "are") || word_at(s, j, "were") || word_at(s, j, "is") || word_at(s, j, "was")) ++j;
        // Values said in words are words again here: "group twenty two twenty five".
        if (j + 1 >= s.n || !number_or_spelled(s, j) || !s.used[j]) continue;
        const bool run = number_or_spelled(s, j + 1) ||
                         (s.tokens[j + 1].text == "," && j + 2 < s.n && number_or_spelled(s, j + 2));
        if (!run) continue;
        // "first group 12 15 ... second group 20 18 ...": the ordinal before
        // the label names the list with it.
        if (s.spelled[j]) {
            const bool lists = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
                return in.type == "vector" && s.placed.contains(in.symbol);
            });
            if (!lists) continue;
            if (i > 0 && is_word(s.tokens[i - 1]) && ordinal_word_value(s.tokens[i - 1].lower) >= 1)
                out.insert(normalize_word(s.tokens[i - 1].lower));
            out.insert(normalize_word(s.tokens[i].lower));
            continue;
        }
        const bool to_list = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
            if (in.type != "vector" || !s.placed.contains(in.symbol)) return false;
            const auto it = s.placed.find(in.symbol);
            return it->second.kind() == InputValue::Kind::Json && holds_number(it->second.as_json(), s.tokens[j].value);
        });
        if (!to_list) continue;
        out.insert(normalize_word(s.tokens[i].lower));
        if (i > 0 && is_word(s.tokens[i - 1]) && ordinal_word_value(s.tokens[i - 1].lower) >= 1)
            out.insert(normalize_word(s.tokens[i - 1].lower));
    }
    return out;
}

// "E(X)", "Var(X)", "SD[X]": the usual names of a random variable's mean,
// variance and standard deviation, read as those words when the capability
// gives them.
bool moment_of_variable(const ReadState& s, std::size_t begin, std::size_t end, const std::string& nn,
                        const WordSet& own) {
    static constexpr std::pair<std::string_view, std::string_view> kMoments[] = {
        {"e", "expected"}, {"var", "variance"}, {"v", "variance"}, {"sd", "deviation"}};
    const auto m = std::find_if(std::begin(kMoments), std::end(kMoments), [&](const auto& x) { return x.first == nn; });
    if (m == std::end(kMoments) || !own.contains(normalize_word(m->second))) return false;
    for (std::size_t i = begin; i + 3 < s.n && i < end; ++i) {
        if (is_word(s.tokens[i]) && s.tokens[i].lower == nn && moment_notation_at(s.tokens, i)) return true;
    }
    return false;
}

// "the mean", "the expected claim", "the SD": for a capability that gives a
// random variable's expected value, its mean is that expected value and the
// thing after "expected" is the variable itself; a short name of the
// standard deviation it gives names that result.
bool names_expected_value(const ReadState& s, const std::string& nn) {
    const Procedure& p = s.procedure;
    const auto gives = [&](std::string_view symbol) {
        return std::any_of(p.outputs.begin(), p.outputs.end(), [&](const ProcedureOutput& o) { return o.symbol == symbol; });
    };
    if (!gives("expected_value")) return false;
    if (nn == "mean" || nn == "average") return true;
    // "the expected repair bill": up to three words after "expected".
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!word_at(s, i, "expected")) continue;
        for (std::size_t k = i + 1; k < s.n && k <= i + 3 && is_word(s.tokens[k]); ++k)
            if (normalize_word(s.tokens[k].lower) == nn) return true;
    }
    return gives("standard_deviation") && (nn == "sd" || nn == "std" || nn == "stdev");
}

// Whether the question is only an event with its bound on a placed count
// ("at most 2 sixes in 12 rolls of a fair die"), asking nothing in words:
// written so, the event is the request and its probability the answer.
bool states_bare_event(const ReadState& s) {
    const ProcedureOutput* o = output_of(s.procedure, s.procedure.primary);
    if (!o || lower_text(o->symbol) != "probability" || !s.reading.needs.empty() || s.reading.unread > 0) return false;
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.text == "?" || (is_word(t) && (is_question_verb(t.lower) || is_request_verb(t.lower)))) return false;
    }
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        std::size_t k = i;
        if (word_at(s, k, "at") && (word_at(s, k + 1, "most") || word_at(s, k + 1, "least"))) k += 2;
        else if (word_at(s, k, "exactly")) k += 1;
        else if ((word_at(s, k, "more") || word_at(s, k, "fewer") || word_at(s, k, "less")) && word_at(s, k + 1, "than"))
            k += 2;
        else continue;
        if (k < s.n && number_went_to_input(s, k)) return true;
    }
    return false;
}

// Whether `nn` is a word the question describes its stated data with,
// outside the asked clause ("the shoe sizes of 12 customers were 8, 9, ...
// What is the modal shoe size?"): said again in the request, it names what
// the values measure, not a result. Only the words of the sentence before a
// run of values that went to a list input count.
bool describes_listed_data(const ReadState& s, std::size_t begin, std::size_t end, const std::string& nn) {
    auto value_at = [&](std::size_t k) {
        return k < s.n && s.used[k] &&
               (s.tokens[k].kind == QuestionTokenKind::List || s.tokens[k].kind == QuestionTokenKind::Number);
    };
    const bool list_placed = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
        return in.type == "vector" && s.placed.contains(in.symbol);
    });
    if (!list_placed) return false;
    for (std::size_t r = 0; r < s.n; ++r) {
        // The first value of a run: no value within the two tokens before it.
        if (!value_at(r) || (r >= 1 && value_at(r - 1)) || (r >= 2 && value_at(r - 2))) continue;
        for (std::size_t k = r; k-- > 0 && k + 12 >= r;) {
            const QuestionToken& t = s.tokens[k];
            if (sentence_end(t)) break;
            if (k >= begin && k < end) continue;
            if (is_word(t) && normalize_word(t.lower) == nn) return true;
        }
    }
    return false;
}

// "is 95 an outlier in 41, 44, ..., 95?", "are 2 and 30 outliers?": a value
// of the listed data asked about by a capability that gives outliers. The
// value is the one asked about, not another input; returns where "is"/"are"
// stands, or nothing.
std::optional<std::size_t> asks_whether_listed_value_is_outlier(const ReadState& s) {
    const bool gives_outliers = std::any_of(s.procedure.outputs.begin(), s.procedure.outputs.end(),
                                            [](const ProcedureOutput& o) { return o.symbol == "outliers"; });
    if (!gives_outliers) return std::nullopt;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        if (!word_at(s, i, "is") && !word_at(s, i, "are")) continue;
        std::size_t j = i + 1;
        if (word_at(s, j, "the")) ++j;
        std::size_t numbers = 0;
        bool listed = true;
        while (j < s.n && s.tokens[j].kind == QuestionTokenKind::Number && numbers < 4) {
            bool found = false;
            for (std::size_t k = 0; k < s.n && !found; ++k)
                found = k != j && s.tokens[k].kind == QuestionTokenKind::Number && s.used[k] &&
                        s.tokens[k].value == s.tokens[j].value;
            listed = listed && found;
            ++numbers;
            ++j;
            if (word_at(s, j, "and") || (j < s.n && s.tokens[j].text == ",")) ++j;
        }
        if (numbers == 0 || !listed) continue;
        if (word_at(s, j, "an") || word_at(s, j, "a")) ++j;
        if (word_at(s, j, "outlier") || word_at(s, j, "outliers")) return i;
    }
    return std::nullopt;
}

// The value asked about is one of the listed data, not a stated input.
void set_aside_value_asked_as_outlier(ReadState& s) {
    const std::optional<std::size_t> at = asks_whether_listed_value_is_outlier(s);
    if (!at) return;
    for (std::size_t j = *at + 1; j < s.n && j <= *at + 9; ++j) {
        if (is_word(s.tokens[j]) && s.tokens[j].lower.starts_with("outlier")) break;
        if (s.tokens[j].kind == QuestionTokenKind::Number) s.used[j] = true;
    }
}

// "centre lines and UCL/LCL please", "Find: X chart centre, UCL, LCL", "the
// 3-sigma limits for the fraction failing": a control chart's results named
// by their short names, with the chart or its limits said and every value
// read, ask for the chart; no asked phrase is needed around them.
bool asks_chart_result_tersely(const ReadState& s) {
    if (!s.reading.target || !s.reading.needs.empty() || s.reading.unread > 0) return false;
    if (!output_of(s.procedure, s.reading.target) || !asks_for_control_chart(s)) return false;
    static constexpr std::string_view kResults[] = {"ucl", "lcl", "limit", "limits", "centre", "center", "centerline",
                                                    "centreline"};
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        for (const std::string& part : split_at(s.tokens[i].lower, '/'))
            if (std::find(std::begin(kResults), std::end(kResults), part) != std::end(kResults)) return true;
    }
    return false;
}

// A life called exponential makes the chance of lasting a time the
// exponential distribution's above it, which is asked so.
bool says_waiting_family(const ReadState& s) {
    const Lexicon& lex = s.model.pack.lexicon;
    return std::any_of(s.tokens.begin(), s.tokens.end(),
                       [&](const QuestionToken& t) { return is_word(t) && lex.begins("waiting_family", t.lower); });
}

// "6 callers an hour ... can take 10 at most": a mean
// said as a count of things in a period, with no unit of time or distance on
// any value read, counts events; a capability of waiting times or lives does
// not answer it, whatever fits its inputs. Waits, lives and gaps said in
// words keep it.
void check_waiting_time_told_as_counts(ReadState& s) {
    const Lexicon& lex = s.model.pack.lexicon;
    if (!lex.within("waiting_family", lower_text(s.procedure.name)) || says_waiting_family(s)) return;
    for (std::size_t i = 0; i < s.n; ++i)
        if (is_word(s.tokens[i]) && lex.has("waits_and_lives", s.tokens[i].lower)) return;
    std::vector<double> values;
    for (const ProcedureInput& in : s.procedure.inputs) {
        const auto it = s.placed.find(in.symbol);
        if (it == s.placed.end() || !is_scalar_type(in.type)) continue;
        if (it->second.is_int()) values.push_back(static_cast<double>(it->second.as_int()));
        if (it->second.is_float()) values.push_back(it->second.as_float());
    }
    if (values.size() < 2) return;
    std::optional<std::size_t> counted;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number ||
            std::find(values.begin(), values.end(), s.tokens[i].value) == values.end())
            continue;
        for (std::size_t k = i + 1; k < s.n && k <= i + 2; ++k)
            if (is_word(s.tokens[k]) && lex.has("units_of_waiting", s.tokens[k].lower)) return;
        if (i + 1 < s.n && is_word(s.tokens[i + 1]) && !is_stop_word(s.tokens[i + 1].lower) &&
            s.tokens[i + 1].lower.size() > 2 && s.tokens[i + 1].lower.ends_with("s"))
            counted = i + 1;
    }
    if (counted)
        s.doubt(fill("the values count '{}' in a period, not a time waited or lived", s.tokens[*counted].lower));
}

// "the chance a motor survives a 2-year service interval": the everyday
// chance of a reliability says the time to survive as its event; the time,
// read, is no quantity asked.
bool asks_chance_of_lasting_the_time(const ReadState& s, const ProcedureInput& in) {
    return lower_text(s.procedure.primary) == "reliability" && s.reading.target &&
           *s.reading.target == s.procedure.primary && in.type == "number" && s.placed.contains(in.symbol) &&
           !says_waiting_family(s) && asks_main_probability(s);
}

// The word that numbers an exercise ("Q3(a):", "Ex2:") names no quantity.
bool labels_an_exercise(const ReadState& s, const std::string& nn) {
    for (std::size_t i = 0; i < s.n; ++i)
        if (s.tokens[i].lower == nn && numbers_an_exercise(s.tokens, i)) return true;
    return false;
}

// "(b) Set up the control limits", "... 6, 4. (c) Use the log-rank test": a
// letter in brackets opening a sentence labels the part of an exercise.
bool labels_a_part(const ReadState& s, const std::string& nn) {
    if (nn.size() != 1 || nn[0] < 'a' || nn[0] > 'h') return false;
    for (std::size_t i = 1; i + 1 < s.n; ++i)
        if (s.tokens[i - 1].text == "(" && s.tokens[i].lower == nn && s.tokens[i + 1].text == ")" &&
            (i == 1 || sentence_end(s.tokens[i - 2])))
            return true;
    return false;
}

// "which of these hammer prices are outliers?": the words between "which of
// these" and the verb name the things sorted by a word of this capability,
// not a result of their own.
bool names_things_sorted_by_own_word(const ReadState& s, const std::string& nn, const WordSet& v) {
    for (std::size_t i = 0; i + 4 < s.n; ++i) {
        if (!word_at(s, i, "which") || !word_at(s, i + 1, "of") ||
            !word_among(s, i + 2, {"these", "those", "the", "my", "our"}))
            continue;
        bool named = false;
        for (std::size_t k = i + 3; k < s.n && k <= i + 8 && is_word(s.tokens[k]); ++k) {
            if (word_among(s, k, {"are", "is", "were", "was", "count", "counts"})) {
                if (!named || k + 1 >= s.n || !is_word(s.tokens[k + 1])) break;
                const std::string w = normalize_word(s.tokens[k + 1].lower);
                if (v.contains(w) || misspelt_word_of(s.index, w, v)) return true;
                break;
            }
            if (normalize_word(s.tokens[k].lower) == nn) named = true;
        }
    }
    return false;
}

// "is the 6th book I open", "on the third call": beside a capability of
// trial numbers, the thing after the ordinal names the trial, not a result.
bool names_the_numbered_trial(const ReadState& s, const std::string& nn) {
    if (std::none_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                     [](const ProcedureInput& in) { return meaning_has(in, {"trial number"}); }))
        return false;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!is_word(s.tokens[i])) continue;
        const bool digits = i >= 2 && is_ordinal_suffix(s.tokens, i - 1) && s.tokens[i - 2].kind == QuestionTokenKind::Number;
        const bool spelled = is_word(s.tokens[i - 1]) && is_later_ordinal_word(s.tokens[i - 1].lower);
        if (!digits && !spelled) continue;
        if (normalize_word(s.tokens[i].lower) == nn) return true;
        // "the 6th book I open": the verb of the clause after it tells the trial too.
        if (word_among(s, i + 1, {"i", "we", "you", "he", "she", "they"}) && i + 2 < s.n && is_word(s.tokens[i + 2]) &&
            normalize_word(s.tokens[i + 2].lower) == nn)
            return true;
    }
    return false;
}

// "fair die, chance the first six ...", "an unbiased coin": the device named
// fair sets the chance of each trial, and asks for nothing.
bool names_a_fair_device(const ReadState& s, const std::string& nn) {
    static constexpr std::string_view kDevices[] = {"die", "dice", "coin", "coins", "spinner", "six-sided"};
    static constexpr std::string_view kFair[] = {"fair", "unbiased", "balanced"};
    const bool device = std::find(std::begin(kDevices), std::end(kDevices), nn) != std::end(kDevices);
    const bool fair = std::find(std::begin(kFair), std::end(kFair), nn) != std::end(kFair);
    if (!device && !fair) return false;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!word_among(s, i, {"fair", "unbiased", "balanced"})) continue;
        std::size_t k = i + 1;
        if (word_among(s, k, {"six-sided", "sixsided", "standard"})) ++k;
        if (word_among(s, k, {"die", "dice", "coin", "coins", "spinner"})) return true;
    }
    return false;
}

// "make them go higher": a short everyday verb is no symbol. "P(3rd sale
// happens on call n = 16)": the P of a chance written out at length, as of a
// short one ("P(X = 3)"), names the asked chance.
bool short_word_not_a_symbol(const ReadState& s, const std::string& nn) {
    if (nn == "go" || nn == "ok") return true;
    // "widths 9; 11; 14 mm": a unit written just after a value is the unit of
    // the values, not the symbol of a quantity asked for.
    for (std::size_t i = 1; i < s.n; ++i)
        if (word_at(s, i, nn) && s.tokens[i - 1].kind == QuestionTokenKind::Number) {
            const std::optional<UnitText> unit = read_unit_text(s.tokens, i - 1);
            if (unit && unit->tokens == 1 && lower_text(unit->text) == nn) return true;
        }
    if (nn != "p" && nn != "pr") return false;
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!word_at(s, i, nn) || s.tokens[i + 1].text != "(" || s.tokens[i + 1].space_before) continue;
        for (std::size_t k = i + 2; k < s.n && k <= i + 16; ++k) {
            if (s.tokens[k].text == "(" || sentence_end(s.tokens[k])) break;
            if (s.tokens[k].text == ")") return true;
        }
    }
    return false;
}

}  // namespace reader

}  // namespace qv
