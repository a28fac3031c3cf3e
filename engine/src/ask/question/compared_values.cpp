// Tested and reference values, shares of a reference, and which sample
// is compared with which.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

// "is the standard deviation different from 0.5 mm?", "greater than 80",
// "exceeds 0.05", "above the 2% target", "a t-test against 25.00": a test
// asks about its data against one value, which is the hypothesised one. Two
// different values so compared leave the doubt; a count after the value
// ("more than 30 patients") is no tested value.
void read_tested_value_compared(ReadState& s) {
    const ProcedureInput* h = only_input(s, [](const ProcedureInput& in) {
        return meaning_has(in, {"hypothesised", "hypothesized"});
    });
    if (!h) return;
    const bool proportion = meaning_has(*h, {"proportion"});
    static constexpr std::string_view kBefore[] = {"above", "below", "exceed", "exceeds", "exceeding", "exceeded",
                                                   "over", "under", "against", "surpass", "surpasses", "beat",
                                                   "beats"};
    // Beside the comparatives of the model's lexicon, those of length, weight and worth.
    static constexpr std::string_view kThan[] = {"longer", "shorter", "heavier", "lighter", "worse", "better"};
    const std::vector<std::string>& comparatives = s.model.pack.lexicon.words("comparative");
    static constexpr std::string_view kFrom[] = {"different", "differ", "differs", "differed", "deviate", "deviates",
                                                 "drifted", "changed", "shifted", "departs", "away"};
    auto cue_before = [&](std::size_t k) {
        for (std::string_view w : kBefore)
            if (word_at(s, k, w)) return true;
        if (word_at(s, k, "than"))
            // "smaller standard deviation than 0.3": the comparative may stand a few words back.
            for (std::size_t b = k, steps = 0; b > 0 && steps < 4; --b, ++steps) {
                if (!is_word(s.tokens[b - 1])) break;
                for (std::string_view w : comparatives)
                    if (s.tokens[b - 1].lower == w || misspelling_of(s.tokens[b - 1].lower, w)) return true;
                for (std::string_view w : kThan)
                    if (s.tokens[b - 1].lower == w || misspelling_of(s.tokens[b - 1].lower, w)) return true;
            }
        if (word_at(s, k, "from") && k > 0)
            for (std::string_view w : kFrom)
                if (word_at(s, k - 1, w) || (is_word(s.tokens[k - 1]) && misspelling_of(s.tokens[k - 1].lower, w)))
                    return true;
        return word_at(s, k, "to") && k > 0 && word_at(s, k - 1, "equal");
    };
    std::optional<std::size_t> at;
    double value = 0.0;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        std::size_t k = i - 1;
        if (k > 0 && (word_at(s, k, "the") || word_at(s, k, "its") || word_at(s, k, "their"))) --k;
        if (!cue_before(k)) continue;
        const std::size_t pm = percent_mark(s, i);
        if (pm > 0 && !proportion) continue;
        const double x = pm > 0 ? s.tokens[i].value / 100.0 : s.tokens[i].value;
        if (proportion && !(x > 0.0 && x < 1.0)) continue;
        if (i + pm + 1 < s.n && plural_noun(s.tokens[i + pm + 1])) continue;
        // "over 9 days: 412, 398, ...": the stretch a list was logged over.
        if (spans_a_following_list(s, i)) continue;
        if (at && value != x) return;
        if (!at) {
            at = i;
            value = x;
        }
    }
    if (!at) return;
    if (percent_mark(s, *at) > 0) s.place(h->symbol, InputValue::real(value));
    else place_number(s, *h, *at, value, true);
    // The same value said again ("a target sd of 3 mL ... different from 3 mL").
    for (std::size_t i = 0; i < s.n; ++i)
        if (free_number_at(s, i) && s.tokens[i].value == s.tokens[*at].value) {
            s.used[i] = true;
            if (const std::size_t pm = percent_mark(s, i); pm > 0) s.used[i + pm] = true;
        }
}

// "Nationally, 12% of patients are readmitted. Here 31 of 200 were": with
// the sample's count and size read, the one share left stated in the
// question is the reference a proportion is tested against. A share that is
// a significance level, or two different shares, leave the doubt.
void read_reference_share(ReadState& s) {
    const ProcedureInput* h = only_input(s, [](const ProcedureInput& in) {
        return meaning_has(in, {"hypothesised proportion", "hypothesized proportion"});
    });
    if (!h) return;
    std::size_t scalars = 0, placed = 0;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "integer" || &in == h) continue;
        ++scalars;
        placed += s.placed.contains(in.symbol) ? 1 : 0;
    }
    if (scalars == 0 || placed != scalars) return;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (!free_number_at(s, i)) continue;
        const std::size_t pm = percent_mark(s, i);
        if (pm == 0) continue;
        const std::size_t k = i + pm + 1;
        if (word_at(s, k, "level") || word_at(s, k, "significance") || word_at(s, k, "significant") ||
            word_at(s, k, "confidence") || word_at(s, k, "alpha") || (i > 0 && word_at(s, i - 1, "alpha")) ||
            (i > 0 && word_at(s, i - 1, "significance")))
            continue;
        const double x = s.tokens[i].value / 100.0;
        if (!(x > 0.0 && x < 1.0)) continue;
        if (at && s.tokens[*at].value != s.tokens[i].value) return;
        if (!at) at = i;
    }
    if (!at) return;
    s.place(h->symbol, InputValue::real(s.tokens[*at].value / 100.0));
    for (std::size_t i = 0; i < s.n; ++i)
        if (free_number_at(s, i) && s.tokens[i].value == s.tokens[*at].value && percent_mark(s, i) > 0)
            for (std::size_t k = i; k <= i + percent_mark(s, i); ++k) s.used[k] = true;
}

// "is it more than half?", "different from a third": a share named by a
// fraction word after a comparison is the proportion tested, once the
// sample's count and size are read.
void read_reference_fraction_word(ReadState& s) {
    const ProcedureInput* h = only_input(s, [](const ProcedureInput& in) {
        return meaning_has(in, {"hypothesised proportion", "hypothesized proportion"});
    });
    if (!h) return;
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.type == "integer" && &in != h && !s.placed.contains(in.symbol)) return;
    std::optional<double> share;
    std::size_t word = 0;
    for (std::size_t i = 1; i < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.used[i]) continue;
        const std::string& w = s.tokens[i].lower;
        const double x = w == "half" ? 0.5 : w == "third" ? 1.0 / 3.0 : w == "quarter" ? 0.25 : 0.0;
        if (x == 0.0) continue;
        std::size_t k = i - 1;
        if (k > 0 && (word_at(s, k, "a") || word_at(s, k, "one"))) --k;
        if (!(word_at(s, k, "than") || word_at(s, k, "from") || word_at(s, k, "exceeds") || word_at(s, k, "below") ||
              word_at(s, k, "above") || word_at(s, k, "under") || word_at(s, k, "over")))
            continue;
        if (share && *share != x) return;
        share = x;
        word = i;
    }
    if (!share) return;
    s.place(h->symbol, InputValue::real(*share));
    s.used[word] = true;
}

// "In a survey of 800 readers, 437 prefer print ... greater than half": the
// count and the size may be read only from the free numbers, after the
// fraction word was first looked at; it is read again once they are.
void read_reference_fraction_word_after_counts(ReadState& s) {
    for (const ProcedureInput& in : s.procedure.inputs)
        if (meaning_has(in, {"hypothesised proportion", "hypothesized proportion"}) && s.placed.contains(in.symbol)) return;
    read_reference_fraction_word(s);
}

// When a list's label says it was measured: 1 for the earlier ("before",
// "pre", "baseline", "last month"), 2 for the later ("after", "post", "this
// month"), 0 for neither. "befor" and "aftr" are read as written wrongly.
int time_of_label(std::string_view w) {
    static constexpr std::string_view kEarlier[] = {"before", "pre", "baseline", "last", "previous", "earlier"};
    static constexpr std::string_view kLater[] = {"after", "post", "this", "later", "afterwards", "followup"};
    for (std::string_view e : kEarlier)
        if (w == e || (e.size() >= 5 && misspelling_of(w, e))) return 1;
    for (std::string_view l : kLater)
        if (w == l || (l.size() >= 5 && misspelling_of(w, l))) return 2;
    return 0;
}

namespace {

using RunSpans = std::vector<std::pair<std::size_t, std::size_t>>;
using SampleLabels = std::vector<std::string>[2];

    // The first two runs of numbers: bracketed lists or numbers joined by commas, "and" or blanks.
RunSpans first_two_runs(const ReadState& s) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < s.n && runs.size() < 2; ++i) {
        if (s.tokens[i].kind == QuestionTokenKind::List) {
            runs.emplace_back(i, i + 1);
            continue;
        }
        if (s.tokens[i].kind != QuestionTokenKind::Number) continue;
        // "sample 1 3 5 4 6": the label's number is no value of the run.
        if (numbers_a_labelled_run(s, i)) continue;
        std::size_t j = i, count = 1;
        for (;;) {
            std::size_t k = j + 1;
            if (k < s.n && (s.tokens[k].text == "," || word_at(s, k, "and"))) ++k;
            if (k < s.n && word_at(s, k, "and")) ++k;
            if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number) break;
            j = k;
            ++count;
        }
        if (count >= 3) runs.emplace_back(i, j + 1);
        i = j;
    }
    return runs;
}

    // One capital letter is a name ("supplier A"), not the article.
std::vector<std::string> comparison_words(const ReadState& s, std::size_t i) {
    static constexpr std::string_view kPlain[] = {"the", "a", "an", "is", "are", "was", "were", "be", "it", "they",
                                                  "of", "on", "in", "at", "to", "for", "with", "from", "and", "than",
                                                  "by", "per", "their", "our", "my", "its", "had", "have", "has"};
    std::vector<std::string> out;
    const QuestionToken& t = s.tokens[i];
    // "sample 2", "group 1": a small whole number after a word numbers
    // that word, so "sample 2" names one list where "sample" names both.
    if (t.kind == QuestionTokenKind::Number && i > 0 && is_word(s.tokens[i - 1]) && t.value >= 1 &&
        t.value <= 9 && t.value == std::trunc(t.value)) {
        out.push_back(normalize_word(s.tokens[i - 1].lower) + "#" + t.text);
        return out;
    }
    if (!is_word(t)) return out;
    // "York's rate", "is B's higher than A's?": a sample named in the
    // possessive is named all the same.
    std::string_view text = t.text, lower = t.lower;
    for (std::string_view mark : {std::string_view("'s"), std::string_view("\u2019s")})
        if (text.size() > mark.size() && lower.ends_with(mark)) {
            text.remove_suffix(mark.size());
            lower.remove_suffix(mark.size());
            break;
        }
    if (char_count(text) == 1) {
        if (text != "a") out.push_back(std::string(text));
        return out;
    }
    for (const std::string& w : split_at(lower, '-'))
        if (!w.empty() && std::find(std::begin(kPlain), std::end(kPlain), w) == std::end(kPlain))
            out.push_back(normalize_word(w));
    return out;
}

// Each list's labels: the words just before it, back to the sentence's start or the list before.
void labels_before_runs(const ReadState& s, std::size_t at, const RunSpans& runs, SampleLabels& labels) {
    const auto words_of = [&](std::size_t i) { return comparison_words(s, i); };
    for (int k = 0; k < 2; ++k) {
        std::size_t stop = k == 0 ? 0 : runs[0].second;
        if (at < runs[static_cast<std::size_t>(k)].first) stop = std::max(stop, at + 1);
        for (std::size_t i = runs[static_cast<std::size_t>(k)].first, steps = 0; i > stop && steps < 8; ++steps) {
            --i;
            if (sentence_end(s.tokens[i]) || s.tokens[i].text == ",") break;
            // "Yields t/ha - old: 6.1, ...": a spaced dash parts the setting from the label.
            if (s.tokens[i].text == "-" && s.tokens[i].space_before && i + 1 < s.n && s.tokens[i + 1].space_before) break;
            for (std::string& w : words_of(i)) labels[k].push_back(std::move(w));
        }
    }
}

    // "weights before ... and after ...": lists told apart by when they were
    // measured change from the earlier to the later, and the verb is said of
    // what was measured ("did weight drop?"): what goes up is the later list.
    // Times on both lists, or on one only, leave the side open, and so does
    // a verb of no direction (`by_time` false: "improved the times").
std::optional<int> order_by_when(const SampleLabels& labels, bool by_time) {
    const int when = [&] {
        // "sign test before and after the diet, weights before 82 ...
        // after 80 ...": the time word nearest a list labels it; the
        // words of the test's setting stand further back.
        int sides[2] = {0, 0};  // 1: earlier, 2: later
        for (int k = 0; k < 2; ++k)
            for (const std::string& w : labels[k])
                if ((sides[k] = time_of_label(w)) != 0) break;
        if (sides[0] == 0 && sides[1] == 0) return 0;
        if (sides[0] == 1 && sides[1] == 2) return -1;
        if (sides[0] == 2 && sides[1] == 1) return 1;
        return 2;
    }();
    if (when == 2 || (when != 0 && !by_time)) return 0;
    if (when != 0) return when;
    return std::nullopt;
}

    // "is pain lower afterwards?": an adverb of time names the list labelled
    // with that time ("after: 4 5 5 ...").
int time_adverb(const std::string& w) {
    // Normalised once and never destroyed, as workers may still read them at exit.
    static const auto* earlier = new std::array<std::string, 3>{normalize_word("beforehand"), normalize_word("earlier"),
                                                                normalize_word("previously")};
    static const auto* later = new std::array<std::string, 3>{normalize_word("afterwards"), normalize_word("afterward"),
                                                              normalize_word("later")};
    if (std::find(earlier->begin(), earlier->end(), w) != earlier->end()) return 1;
    if (std::find(later->begin(), later->end(), w) != later->end()) return 2;
    return 0;
}

int sample_of_word(const SampleLabels& labels, const std::string& w) {
    bool first = std::find(labels[0].begin(), labels[0].end(), w) != labels[0].end();
    bool second = std::find(labels[1].begin(), labels[1].end(), w) != labels[1].end();
    const int when = time_adverb(w);
    if (!first && !second && when != 0) {
        auto labelled = [&](int k) {
            return std::any_of(labels[k].begin(), labels[k].end(), [&](const std::string& l) { return time_of_label(l) == when; });
        };
        first = labelled(0);
        second = labelled(1);
    }
    return first == second ? 0 : (first ? 1 : 2);
}

// The samples named in the comparison's own clause, before and after its comparative.
int order_in_clause(const ReadState& s, std::size_t at, bool verb, const RunSpans& runs, const SampleLabels& labels) {
    const auto words_of = [&](std::size_t i) { return comparison_words(s, i); };
    const auto sample_of = [&](const std::string& w) { return sample_of_word(labels, w); };
    // The comparison's own clause: "..., Welch, H1: mu1 < mu2".
    auto clause_end = [&](std::size_t i) {
        return sentence_end(s.tokens[i]) || s.tokens[i].text == "," || s.tokens[i].text == ":";
    };
    std::size_t from = at, to = at;
    while (from > 0 && !clause_end(from - 1)) --from;
    while (to < s.n && !clause_end(to)) ++to;
    // "group1 15 22 19 group2 25 31 28 one sided group1 smaller": with no
    // mark after the lists, the comparison's clause starts where they end.
    if (at >= runs[1].second) from = std::max(from, runs[1].second);
    int before = 0, after = 0, then = 0;
    // The same, of the samples' names written with a capital ("Q", "West's").
    int before_named = 0, after_named = 0, then_named = 0;
    auto note = [&](int& side, std::size_t i) {
        // The lists' own numbers say nothing of which side they are on.
        if ((i >= runs[0].first && i < runs[0].second) || (i >= runs[1].first && i < runs[1].second)) return;
        int& named = &side == &before ? before_named : (&side == &after ? after_named : then_named);
        const char first = s.tokens[i].text.empty() ? '\0' : s.tokens[i].text[0];
        const bool capital = first >= 'A' && first <= 'Z';
        for (const std::string& w : words_of(i)) {
            const int sample = sample_of(w);
            if (sample != 0) side = side == 0 || side == sample ? sample : 3;
            if (sample != 0 && capital) named = named == 0 || named == sample ? sample : 3;
        }
    };
    for (std::size_t i = from; i < at; ++i) note(before, i);
    // Without "than" the words after name the sample the side is of, before
    // the words that name what is measured ("are the scores lower with the
    // new method?"); after a verb of change they name what changed ("did the
    // new drug lower pressure?").
    // "higher yields than conventional ones": the measured thing may stand
    // between the comparative and its "than".
    // "shifted to the right of y" compares as "than" does.
    bool than = s.tokens[at].kind == QuestionTokenKind::Symbol || word_at(s, at + 1, "of");
    std::size_t than_at = at;
    // "more uniform yields (smaller variance) than the old one": words in
    // brackets stand aside from the comparison.
    // "lower before the training than after": the sample and what befell it.
    for (std::size_t i = at + 1, seen = 0; i < to && seen < 4 && !than; ++i) {
        if (s.tokens[i].text == "(") {
            std::size_t k = i + 1;
            while (k < to && k <= i + 6 && s.tokens[k].text != ")") ++k;
            if (k < to && s.tokens[k].text == ")") {
                i = k;
                continue;
            }
        }
        // "lower then my friday returns": "then" right after the comparative is "than" misspelt.
        if ((than = word_at(s, i, "than") || (i == at + 1 && word_at(s, i, "then")))) than_at = i;
        ++seen;
    }
    // "spend more on Saturdays than on Wednesdays": a sample named between
    // the comparative and its "than" is the one the side is of.
    if (!verb)
        for (std::size_t i = at + 1; i < to; ++i) note(than ? (i < than_at ? before : after) : then, i);
    if (then != 0) {
        before = then;
        before_named = then_named;
    }
    // "is the mean yield of Q greater than that of P?" after "P plot yields:
    // ...; Q: ...", "is West's wait less than East's?" after "mean wait at
    // East ...; West ...": a word of what is measured may label one list
    // only; a sample named with a capital outranks it.
    if (before == 3 && (before_named == 1 || before_named == 2)) before = before_named;
    if (after == 3 && (after_named == 1 || after_named == 2)) after = after_named;
    if (before == 3 || after == 3 || (before != 0 && before == after)) return 2;
    if (before == 1 || after == 2) return 1;
    if (before == 2 || after == 1) return -1;
    return 0;
}

// "84 of 600 at the town store; 57 of 550 at the park": two samples given
// by their summaries (count and size, or mean, spread and size) stand where
// their inputs numbered 1 and 2 were read. A value written once only places
// its sample; one written twice, or in the other sample too, says nothing.
RunSpans summary_spans(const ReadState& s) {
    RunSpans spans(2, {s.n, 0});
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (!is_scalar_type(in.type) || in.symbol.size() < 2) continue;
        const char last = in.symbol.back();
        if (last != '1' && last != '2') continue;
        const std::optional<double> placed = placed_scalar(s, in.symbol);
        if (!placed) continue;
        const double v = *placed;
        std::optional<std::size_t> at;
        bool twice = false;
        for (std::size_t i = 0; i < s.n; ++i)
            if (s.tokens[i].kind == QuestionTokenKind::Number && s.tokens[i].value == v) {
                twice = twice || at.has_value();
                at = i;
            }
        if (!at || twice) continue;
        auto& span = spans[last == '1' ? 0 : 1];
        span = {std::min(span.first, *at), std::max(span.second, *at + 1)};
    }
    if (spans[0].first >= s.n || spans[1].first >= s.n || spans[0].second > spans[1].first) return {};
    return spans;
}

// Each summary's labels, whichever side of its values they stand: "at the
// old line 52 of 80", "52 of 80 (old line), 61 of 90 (new line)". Between
// the two samples the first break ("and", "vs", a comma or semicolon) parts the words
// after the first sample's values from those before the second's. After
// its values a label is short ("19 of 240 non-smokers") or in brackets;
// longer words there tell what befell the sample, which both may share.
bool labels_around_summaries(const ReadState& s, std::size_t at, const RunSpans& spans, SampleLabels& labels) {
    // "Old line: 52 of 80": a colon marks the label, so only a sentence's end stops it.
    auto clause_edge = [&](std::size_t i) { return sentence_end(s.tokens[i]); };
    auto gather = [&](int k, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            for (std::string& w : comparison_words(s, i)) labels[k].push_back(std::move(w));
    };
    int bracketed = 0;
    auto trailing = [&](int k, std::size_t from, std::size_t to) {
        if (from < to && s.tokens[from].text == "(") {
            std::size_t close = from + 1;
            while (close < to && close <= from + 6 && s.tokens[close].text != ")") ++close;
            if (close < to && s.tokens[close].text == ")") {
                gather(k, from + 1, close);
                ++bracketed;
            }
            return;
        }
        gather(k, from, std::min(to, from + 3));
    };
    std::size_t from = spans[0].first;
    for (std::size_t steps = 0; from > 0 && steps < 12 && !clause_edge(from - 1); ++steps) --from;
    if (at < spans[0].first) from = std::max(from, at + 1);
    gather(0, from, spans[0].first);
    std::size_t cut = spans[0].second;
    while (cut < spans[1].first && !clause_edge(cut) &&
           !is_one_of({",", ";", "and", "vs", "versus", "while", "whereas", "but", "compared", "against"}, s.tokens[cut].lower))
        ++cut;
    if (cut == spans[1].first) return false;  // no break: whose words they are is not said
    trailing(0, spans[0].second, cut);
    std::size_t start = cut + 1;
    for (std::size_t i = cut; i < spans[1].first; ++i)
        if (clause_edge(i)) start = i + 1;
    gather(1, start, spans[1].first);
    std::size_t to = spans[1].second;
    while (to < s.n && !clause_edge(to) && s.tokens[to].text != ",") ++to;
    trailing(1, spans[1].second, to);
    // "Replies: 23 of 400 (short letter) and 41 of 410 (long letter)": with
    // both labels in brackets, the words before the first are the setting.
    if (bracketed == 2) {
        labels[0].clear();
        labels[1].clear();
        trailing(0, spans[0].second, cut);
        trailing(1, spans[1].second, to);
    }
    // "route A (31 of 200) lower than route B (48 of 210)", "45 of 150
    // improved on the drug and 30 of 140 on placebo": a comparison or verb
    // among the summaries is read with them, not of a label after them.
    return at < from || at >= to;
}

}  // namespace

// Which sample a comparison names first, for a two-sample test whose side
// is first minus second: "Is 'after' higher than 'before'?" after "before
// ...: 31, 28, ...; after ...: 36, 30, ..." names the second sample first, so
// its side turns round. A sample's labels are the words just before its
// list (back to the sentence's start or the list before), less the words
// both lists have; for a verb of change (`verb`), only the words before it
// name a sample. 1: the side is the first sample's; -1: the second's;
// 0: unknown; 2: the words name both samples on one side.
int compared_sample_order(const ReadState& s, std::size_t at, bool verb, bool by_time) {
    RunSpans runs = first_two_runs(s);
    std::vector<std::string> labels[2];
    if (runs.size() < 2) {
        runs = summary_spans(s);
        if (runs.size() < 2) return 0;
        if (!labels_around_summaries(s, at, runs, labels)) return 0;
    } else {
        labels_before_runs(s, at, runs, labels);
    }
    if (verb)
        if (const std::optional<int> when = order_by_when(labels, by_time)) return *when;
    return order_in_clause(s, at, verb, runs, labels);
}

// "significantly negative", and "significant negative" as a learner writes
// the adverb: the word before a sign that stresses it is asked of the test.
bool stresses_sign(const ReadState& s, std::size_t k) {
    return word_at(s, k, "significantly") || word_at(s, k, "significant");
}

// "r = 0.19 with 102 pairs, is it positive?", "is a correlation of 0.3 in 40
// pairs significantly positive?": asked of a correlation the question
// states, the sign is the side of the test however far back it was named.
bool sign_asked_of_stated_correlation(const ReadState& s, std::size_t i) {
    const bool asked = i >= 2 && ((word_at(s, i - 1, "it") && (word_at(s, i - 2, "is") || word_at(s, i - 2, "was"))) ||
                                  stresses_sign(s, i - 1));
    if (!asked) return false;
    for (std::size_t k = i - 1, steps = 0; k-- > 0 && steps < 24; ++steps) {
        if (s.tokens[k].text == "." || s.tokens[k].text == "!") return false;
        if (is_word(s.tokens[k]) && (names_correlation(s.tokens[k].lower) || s.tokens[k].lower == "r")) return true;
    }
    return false;
}

// "whether the median change is negative", "are the differences positive?":
// a sign said of a centre or of changes is a side of zero, as of a relation.
bool is_change_word(std::string_view w) {
    return w == "change" || w == "changes" || w == "difference" || w == "differences" || w == "shift";
}

bool location_said_signed(std::string_view w) {
    return w == "median" || w == "mean" || w == "average" || is_change_word(w);
}

// Whether the sign at i is said of a change or difference ("the mean change
// is positive", "are the differences positive?") rather than of a relation:
// of one list of changes it is a side of zero; of two lists, which minus
// which is not said.
bool signs_a_change(const ReadState& s, std::size_t i) {
    for (std::size_t k = i, steps = 0; k-- > 0 && steps < 5; ++steps) {
        if (sentence_end(s.tokens[k])) return false;
        if (!is_word(s.tokens[k])) continue;
        const std::string w = normalize_word(s.tokens[k].lower);
        if (is_change_word(w)) return true;
    }
    return false;
}

bool two_lists_placed(const ReadState& s) {
    return std::count_if(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const ProcedureInput& in) {
               return in.type == "vector" && s.placed.contains(in.symbol);
           }) >= 2;
}

bool relation_said_signed(const ReadState& s, std::size_t i) {
    if (sign_asked_of_stated_correlation(s, i)) return true;
    // "Are the differences positive?", "is the median change negative?": the
    // question puts its verb before the centre or change it signs.
    if (i >= 3 && is_word(s.tokens[i - 1]) && location_said_signed(normalize_word(s.tokens[i - 1].lower)))
        for (std::size_t k = i - 2; k + 4 >= i && k > 0; --k) {
            if (!is_word(s.tokens[k])) break;
            if (word_at(s, k, "are") || word_at(s, k, "is") || word_at(s, k, "were") || word_at(s, k, "was")) return true;
        }
    if (i == 0 || !(stresses_sign(s, i - 1) || word_at(s, i - 1, "is") || word_at(s, i - 1, "be") ||
                    word_at(s, i - 1, "are")))
        return false;
    for (std::size_t k = i - 1, steps = 0; k-- > 0 && steps < 5; ++steps) {
        if (sentence_end(s.tokens[k])) return false;
        if (!is_word(s.tokens[k])) continue;
        const std::string w = normalize_word(s.tokens[k].lower);
        for (std::string_view r : {"correlation", "association", "relationship", "relation", "slope", "that", "it"})
            if (w == r) return w != "that" && w != "it" ? true : stresses_sign(s, i - 1);
        if (location_said_signed(w)) return true;
    }
    return false;
}

// "left-tailed", "right tail", "the left side", "shifted to the right of
// y": "left" or "right" beside a word of tails or sides, or as the way one
// sample lies from another, names the side of a test.
bool names_a_tail(const ReadState& s, std::size_t i) {
    if (i >= 2 && word_at(s, i - 1, "the") && word_at(s, i - 2, "to") && word_at(s, i + 1, "of")) return true;
    auto tail_word = [](std::string_view w) {
        return w.starts_with("tail") || w.starts_with("side") || misspelling_of(w, "tailed") ||
               misspelling_of(w, "sided");
    };
    const std::vector<std::string> parts = split_at(s.tokens[i].lower, '-');
    if (parts.size() > 1 && std::any_of(parts.begin() + 1, parts.end(), [&](const std::string& p) { return tail_word(p); }))
        return true;
    std::size_t k = i + 1;
    if (k < s.n && s.tokens[k].text == "-") ++k;
    return k < s.n && is_word(s.tokens[k]) && tail_word(s.tokens[k].lower);
}

// "differences (after minus before)", "before − after": one list of
// differences whose order in time is written beside it. A rise is a positive
// later-minus-earlier difference (1) and a negative earlier-minus-later one
// (-1); 0 when no such difference is written, or the second sample of the
// pairs is given too.
int difference_time_order(const ReadState& s) {
    int vectors = 0;
    for (const ProcedureInput& p : s.procedure.inputs) {
        if (p.type != "vector") continue;
        if (++vectors == 2 && s.placed.contains(p.symbol)) return 0;
    }
    int order = 0;
    auto note = [&](std::string_view first, std::string_view second) {
        const int a = time_of_label(first), b = time_of_label(second);
        if (a == 0 || b == 0 || a == b) return;
        const int o = a == 2 ? 1 : -1;
        order = order == 0 || order == o ? o : 2;
    };
    for (std::size_t i = 0; i < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        const std::vector<std::string> parts = split_at(t.lower, '-');
        if (is_word(t) && parts.size() == 3 && parts[1] == "minus") note(parts[0], parts[2]);
        const bool minus = word_at(s, i, "minus") || t.text == "−" || t.text == "-" || t.text == "–";
        if (!minus || i == 0 || i + 1 >= s.n || !is_word(s.tokens[i - 1]) || !is_word(s.tokens[i + 1])) continue;
        note(s.tokens[i - 1].lower, s.tokens[i + 1].lower);
    }
    return order == 2 ? 0 : order;
}

// "H0: μ ≥ 50 vs H1: μ < 50": the sign written in the alternative
// hypothesis after its label and a colon; 1 above, -1 below, 2 either side,
// 0 when none is written there.
int sign_of_written_alternative(const ReadState& s) {
    for (std::size_t i = 0; i + 1 < s.n; ++i) {
        if (!is_word(s.tokens[i]) || s.tokens[i + 1].text != ":") continue;
        const std::string& w = s.tokens[i].lower;
        if (!(w == "h1" || w == "ha" || w == "h₁" || w == "hₐ")) continue;
        for (std::size_t k = i + 2; k < s.n && k <= i + 7; ++k) {
            const std::string& t = s.tokens[k].text;
            if (t == ">" || t == ">=" || t == "≥") return 1;
            if (t == "<" || t == "<=" || t == "≤") return -1;
            if (t == "≠" || t == "!=" || t == "<>") return 2;
            if (t == "," || t == ";" || sentence_end(s.tokens[k])) break;
        }
    }
    return 0;
}

// The direction of a test written in words or signs ("bigger than 3",
// "lower than the after scores", "Ha: mu < 50"), for a choice between a
// lower and an upper alternative. Both directions written: a doubt, since a
// default two-sided test would answer another question.
// "Lower Wick", "Upper Heyford", "Greater Manchester": a comparative written
// with a capital before another capitalised word names a place, no side.
bool names_a_place(const ReadState& s, std::size_t i) {
    const QuestionToken& t = s.tokens[i];
    if (!is_word(t) || t.text.empty() || !std::isupper(static_cast<unsigned char>(t.text[0]))) return false;
    if (!is_one_of({"lower", "upper", "greater", "higher", "little", "great", "long", "high", "low"}, t.lower)) return false;
    if (i + 1 >= s.n || !is_word(s.tokens[i + 1]) || s.tokens[i + 1].text.size() < 2) return false;
    const std::string& next = s.tokens[i + 1].text;
    if (!std::isupper(static_cast<unsigned char>(next[0])) || std::isupper(static_cast<unsigned char>(next[1]))) return false;
    return !is_one_of({"than", "tail", "tailed", "limit", "bound"}, s.tokens[i + 1].lower);
}

}  // namespace reader

}  // namespace qv
