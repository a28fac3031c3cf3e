#include "ask/words.h"
#include "ask/tokens_memo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace qv {

namespace {

template <std::size_t N>
bool in_table(const std::array<std::string_view, N>& table, std::string_view w) noexcept {
    for (std::string_view t : table)
        if (t == w) return true;
    return false;
}

constexpr std::array<std::string_view, 26> kGenericDataWords = {
    "set", "data", "list", "item", "value", "given", "score", "point", "these", "those", "above", "below", "entry",
    "group", "sample", "number", "series", "result", "figure", "record", "dataset", "reading", "following",
    "collection", "observation", "measurement"};

constexpr std::array<std::string_view, 51> kCheckWords = {
    "verify", "check", "show", "prove", "decide", "test", "confirm", "is", "are", "does", "do", "did", "can", "will",
    "would", "should", "could", "if", "given", "suppose", "assume", "consider", "let", "use", "using", "with",
    "for", "in", "a", "an", "there", "we", "i", "you", "they", "it", "here", "this", "that", "these", "those",
    "imagine", "assess", "tell", "say", "on", "at", "after", "when", "two", "three"};

// "since"/"because" open a reason ("use Kruskal-Wallis since the times aren't normal").
// "so" opens a clause of purpose ("the 10% trimmed mean so they cancel out").
constexpr std::array<std::string_view, 59> kPhraseStopWords = {
    "given", "with", "when", "if", "where", "using", "that", "which", "whose", "assuming", "for", "from", "of",
    "in", "at", "to", "by", "on", "after", "before", "under", "between", "while", "as", "than", "and", "or",
    "am", "is", "are", "was", "were", "be", "will", "does", "do", "would", "should", "can", "could", "must",
    "has", "have", "had", "about", "around", "over", "across", "among", "within", "per", "versus", "vs", "into",
    "onto", "through", "since", "because", "so"};

constexpr std::array<std::string_view, 16> kQuestionVerbs = {
    "how", "what", "find", "give", "which", "state", "obtain", "compute", "express", "predict", "estimate",
    "evaluate", "calculate", "determine", "what's", "whats"};

// Verbs and politeness that open a request ("perform a paired t-test", "please
// construct ..."): they say what to do, never which quantity is asked.
constexpr std::array<std::string_view, 36> kRequestVerbs = {
    "perform", "construct", "fit", "conduct", "carry", "run", "do", "use", "apply", "test", "analyse", "analyze",
    "find", "compute", "calculate", "determine", "estimate", "give", "get", "obtain", "evaluate", "work",
    "out", "please", "make", "build", "solve", "report", "check", "state", "express", "predict", "show",
    "assess", "tell", "identify"};

constexpr std::array<std::string_view, 29> kLeadingFillerWords = {
    "a", "is", "an", "be", "are", "was", "the", "its", "new", "were", "this", "that", "will", "much", "many",
    "their", "these", "would", "value", "exact", "total", "values", "needed", "required", "expected",
    "resulting", "numerical", "approximate", "corresponding"};

constexpr std::array<std::string_view, 5> kQualifierWords = {"of", "in", "for", "about", "around"};

constexpr std::array<std::string_view, 10> kQualifierFillers = {"a",    "an",   "of",    "the",   "its",
                                                                 "for", "this", "each", "these", "their"};

bool is_sentence_mark(std::string_view raw) noexcept {
    return raw == "." || raw == "?" || raw == "!" || raw == ";" || raw == ",";
}

bool is_clause_end(std::string_view raw) noexcept { return raw == "." || raw == "?" || raw == "!" || raw == ";"; }

}  // namespace

std::string_view lower_word_at(Tokens tokens, std::size_t i) noexcept {
    return i < tokens.size() && is_word(tokens[i]) ? std::string_view(tokens[i].lower) : std::string_view();
}
bool is_one_of(std::initializer_list<std::string_view> words, std::string_view w) noexcept {
    return !w.empty() && std::find(words.begin(), words.end(), w) != words.end();
}
bool is_one_of(std::span<const std::string_view> words, std::string_view w) noexcept {
    return !w.empty() && std::find(words.begin(), words.end(), w) != words.end();
}
bool is_generic_data_word(std::string_view w) noexcept { return in_table(kGenericDataWords, w); }
bool is_check_word(std::string_view w) noexcept { return in_table(kCheckWords, w); }
bool is_phrase_stop_word(std::string_view w) noexcept { return in_table(kPhraseStopWords, w); }
bool is_question_verb(std::string_view w) noexcept { return in_table(kQuestionVerbs, w); }
bool is_leading_filler_word(std::string_view w) noexcept { return in_table(kLeadingFillerWords, w); }
bool is_request_verb(std::string_view w) noexcept { return in_table(kRequestVerbs, w); }

bool is_ordinal_suffix(Tokens tokens, std::size_t i) noexcept {
    if (i == 0 || i >= tokens.size()) return false;
    const QuestionToken& t = tokens[i];
    if (t.kind != QuestionTokenKind::Word || t.space_before || tokens[i - 1].kind != QuestionTokenKind::Number)
        return false;
    return t.lower == "st" || t.lower == "nd" || t.lower == "rd" || t.lower == "th";
}
std::size_t ordinal_word_value(std::string_view w) noexcept {
    static constexpr std::string_view kOrdinals[] = {"first", "second", "third", "fourth", "fifth",
                                                     "sixth", "seventh", "eighth", "ninth",  "tenth"};
    for (std::size_t k = 0; k < std::size(kOrdinals); ++k)
        if (w == kOrdinals[k]) return k + 1;
    return 0;
}
bool is_later_ordinal_word(std::string_view w) noexcept { return ordinal_word_value(w) >= 2; }
bool is_month_name(std::string_view w) noexcept {
    return is_one_of({"january", "february", "march", "april", "june", "july", "august", "september", "october",
                      "november", "december"},
                     w);
}
bool is_qualifier_word(std::string_view w) noexcept { return in_table(kQualifierWords, w); }
bool is_qualifier_filler(std::string_view w) noexcept { return in_table(kQualifierFillers, w); }

std::string without_apostrophes(std::string_view w) {
    std::string out;
    out.reserve(w.size());
    for (char c : w)
        if (c != '\'') out.push_back(c);
    return out;
}

std::vector<std::string> split_at(std::string_view w, char sep) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = w.find(sep, from);
        if (at == std::string_view::npos) {
            out.emplace_back(w.substr(from));
            return out;
        }
        out.emplace_back(w.substr(from, at - from));
        from = at + 1;
    }
}

bool is_word(const QuestionToken& t) noexcept { return t.kind == QuestionTokenKind::Word; }

// Damerau distance of at most one: "harmonc", "populaton", "standrad".
bool one_edit_apart(std::string_view a, std::string_view b) {
    if (a == b) return true;
    if (a.size() > b.size()) std::swap(a, b);
    if (b.size() - a.size() > 1) return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i]) ++i;
    if (a.size() == b.size())
        return a.substr(i + 1) == b.substr(i + 1) ||
               (i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2));
    return a.substr(i) == b.substr(i + 1);
}

bool says_any_word(Tokens tokens, std::span<const std::string_view> words) {
    return std::any_of(tokens.begin(), tokens.end(), [&](const QuestionToken& t) {
        return is_word(t) && std::find(words.begin(), words.end(), t.lower) != words.end();
    });
}
bool says_any_word(Tokens tokens, std::initializer_list<std::string_view> words) {
    return says_any_word(tokens, std::span<const std::string_view>(words.begin(), words.size()));
}
bool says_word_within(Tokens tokens, std::size_t from, std::size_t to, std::initializer_list<std::string_view> words) {
    for (std::size_t k = from; k < tokens.size() && k <= to; ++k)
        if (is_one_of(words, lower_word_at(tokens, k))) return true;
    return false;
}

namespace {

bool opens_values(const QuestionToken& t) noexcept {
    return t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List || t.text == ":" || t.text == "=";
}

// A word that names the values written after it ("weekend: 7.8, 7.5", "drug X 3, 5").
bool labels_values(Tokens tokens, std::size_t i) {
    if (i + 1 >= tokens.size()) return false;
    if (opens_values(tokens[i + 1])) return true;
    return i + 2 < tokens.size() && is_word(tokens[i + 1]) && char_count(tokens[i + 1].lower) <= 2 &&
           opens_values(tokens[i + 2]);
}

// The first word or number of the last sentence that holds a word of its own
// (not a stop word nor a generic data word: "Data: 3, 4." says nothing asked).
bool word_is(Tokens tokens, std::size_t i, std::initializer_list<std::string_view> words);

// Whether a run of three or more numbers set apart only by blanks, under a
// name of at most four words that opens the question, ends at i and words
// alone follow it, two or more.
bool column_ends_at(Tokens tokens, std::size_t i) {
    auto number = [&](std::size_t k) { return tokens[k].kind == QuestionTokenKind::Number && tokens[k].space_before; };
    if (!number(i) || (i + 1 < tokens.size() && !is_word(tokens[i + 1]))) return false;
    std::size_t first = i;
    while (first > 0 && number(first - 1)) --first;
    if (i - first < 2 || first > 4) return false;
    // "Defects Probability 0 0.41 1 0.33 2 0.17": every other number counting
    // up by one is a first column beside a second, a table, not one column.
    bool counts_up = (i - first) % 2 == 1;
    for (std::size_t k = first + 2; counts_up && k < i; k += 2)
        counts_up = tokens[k].value == tokens[k - 2].value + 1;
    if (counts_up) return false;
    for (std::size_t k = 0; k < first; ++k)
        if (!is_word(tokens[k])) return false;
    // "sd 3 4 5 6 of my heights": a word joining the run to what follows goes on with the sentence.
    if (word_is(tokens, i + 1, {"of", "for", "in", "from", "per", "and", "or", "with", "on", "at", "by", "to", "as"}))
        return false;
    std::size_t words = 0;
    for (std::size_t k = i + 1; k < tokens.size(); ++k) {
        if (tokens[k].kind == QuestionTokenKind::Number || tokens[k].kind == QuestionTokenKind::List) return false;
        if (is_word(tokens[k])) ++words;
    }
    return words >= 2;
}

std::size_t last_sentence_start(Tokens tokens) {
    std::size_t best = 0;
    std::size_t begin = 0;
    bool says = false;
    auto close = [&](std::size_t at) {
        if (says) best = begin;
        begin = at + 1;
        says = false;
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        if (t.kind == QuestionTokenKind::Symbol && is_clause_end(t.text)) {
            close(i);
            continue;
        }
        if (begin == i && t.kind == QuestionTokenKind::Symbol) {
            ++begin;  // "(a 25% trimmed mean)" opens at its first word
            continue;
        }
        // "pH / 6.8 / 7.1 / 6.9 / SE of mean?": a column of numbers pasted
        // under its name ends a sentence when two or more words follow it.
        if (t.kind == QuestionTokenKind::Number && column_ends_at(tokens, i)) {
            close(i);
            continue;
        }
        // "z = ?" asks for z, however short its name.
        if (is_word(t) && i + 2 < tokens.size() && tokens[i + 1].text == "=" && tokens[i + 2].text == "?") says = true;
        if (is_word(t) && char_count(t.lower) >= 2 && !labels_values(tokens, i)) {
            const std::string n = normalize_word(without_apostrophes(t.lower));
            if (!is_stop_word(n) && !is_generic_data_word(n)) says = true;
        }
    }
    close(tokens.size());
    return std::min(best, tokens.size() - 1);
}

}  // namespace

namespace {

// A request verb right after the comma that closes a sentence's opening
// phrase ("Assuming equal variances, construct ...", "At the 5% level, use
// ..."): the phrase sets the scene, the verb opens the request.
bool after_opening_phrase(Tokens tokens, std::size_t i) {
    if (i < 2 || tokens[i - 1].text != ",") return false;
    std::size_t first = i - 1;
    while (first > 0 && !(tokens[first - 1].kind == QuestionTokenKind::Symbol && is_clause_end(tokens[first - 1].text)))
        --first;
    // "Because the count is zero, use ...": a reason sets the scene as well.
    static constexpr std::array<std::string_view, 11> kOpeners = {"assuming", "using", "at",    "before", "after",
                                                                   "treating", "under", "based", "given", "because",
                                                                   "since"};
    if (!is_word(tokens[first]) || !in_table(kOpeners, tokens[first].lower)) return false;
    // Only the first comma of the sentence: "Using A, B, test ..." lists, it does not open.
    for (std::size_t k = first + 1; k + 1 < i; ++k)
        if (tokens[k].text == "," || (is_word(tokens[k]) && is_request_verb(tokens[k].lower))) return false;
    return true;
}

}  // namespace

namespace {

// "(a) State the hypotheses. (b) Carry out the test": the label of an
// exercise's part, a letter or a roman numeral in brackets, opens a sentence.
bool after_part_label(Tokens tokens, std::size_t i) {
    if (i < 3 || tokens[i - 1].text != ")" || !is_word(tokens[i - 2])) return false;
    const std::string& label = tokens[i - 2].lower;
    static constexpr std::array<std::string_view, 6> kRoman = {"i", "ii", "iii", "iv", "v", "vi"};
    const bool letter = char_count(label) == 1 && label[0] >= 'a' && label[0] <= 'h';
    if (!letter && !in_table(kRoman, label)) return false;
    if (tokens[i - 3].text != "(") return false;
    return i == 3 || (tokens[i - 4].kind == QuestionTokenKind::Symbol && is_clause_end(tokens[i - 4].text));
}

}  // namespace

namespace {

bool word_is(Tokens tokens, std::size_t i, std::initializer_list<std::string_view> words);

// "..., so I want the exact p-value", "... and we need the 99% interval": a
// wish said in a later clause opens the request as a request verb does.
bool wish_opens_clause(Tokens tokens, std::size_t i) {
    if (i == 0 || i + 2 >= tokens.size() || !word_is(tokens, i, {"i", "we"}) || !word_is(tokens, i + 1, {"want", "need"}))
        return false;
    // "I need to know ...", "we need 30 more": only a wish for a thing named after an article.
    if (!word_is(tokens, i + 2, {"the", "a", "an"})) return false;
    const QuestionToken& before = tokens[i - 1];
    return (before.kind == QuestionTokenKind::Symbol && (is_clause_end(before.text) || before.text == ",")) ||
           word_is(tokens, i - 1, {"so", "and", "but", "now"});
}

}  // namespace

namespace {
std::pair<std::size_t, std::size_t> find_question_verb_span(Tokens tokens);

// "How do I report it?", "I need it for my report.", "What does that
// mean for us?": a clause of pronouns that point back and words of doing
// and telling names no quantity of its own.
// Whether the clause ending before `end` (at its mark) is a question, holds
// a question verb, opens with a request verb, or wishes for a thing ("I need the").
bool asks_itself(Tokens tokens, std::size_t end) {
    if (tokens[end - 1].text == "?") return true;
    std::size_t from = end - 1;
    while (from > 0 && !(tokens[from - 1].kind == QuestionTokenKind::Symbol && is_clause_end(tokens[from - 1].text))) --from;
    for (std::size_t i = from; i + 1 < end; ++i) {
        if (!is_word(tokens[i])) continue;
        if (is_question_verb(tokens[i].lower) || (i == from && is_request_verb(tokens[i].lower))) return true;
        if ((tokens[i].lower == "need" || tokens[i].lower == "want") && i + 1 < end &&
            (tokens[i + 1].lower == "the" || tokens[i + 1].lower == "a" || tokens[i + 1].lower == "an"))
            return true;
    }
    return false;
}

bool only_points_back(Tokens tokens, std::size_t start, std::size_t end) {
    static constexpr auto kBack = std::to_array<std::string_view>({"it", "this", "that", "them", "these", "those", "they", "its"});
    static constexpr auto kPlain = std::to_array<std::string_view>({
        "how",  "what", "do",      "does",    "did",   "i",      "we",    "you",     "should",  "shall",  "would",
        "could", "can", "will",    "need",    "want",  "for",    "my",    "our",     "the",     "a",      "an",
        "to",   "report", "present", "write", "put",   "use",    "show",  "explain", "interpret", "calculate",
        "compute", "work", "out",  "find",    "get",   "figure", "go",    "about",   "is",      "was",    "please",
        "thanks", "thank", "me",   "us",      "in",    "up",     "so",    "and",     "then",    "just",   "doing",
        "of",   "tell",    "say",   "with",   "next",  "now"});
    bool back = false;
    std::size_t words = 0;
    for (std::size_t i = start; i < end && i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        if (t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List) return false;
        if (!is_word(t)) continue;
        ++words;
        const std::string w = without_apostrophes(t.lower);
        if (in_table(kBack, w)) back = true;
        else if (!in_table(kPlain, w)) return false;
    }
    return back && words <= 10;
}
}  // namespace

// The span is asked for by most checks of every reading of one question: the
// last question's tokens and span are kept per thread, and a question whose
// tokens are all the same gets it again without the scan.
std::pair<std::size_t, std::size_t> question_verb_span(Tokens tokens) {
    // Starts as the empty question, whose span is {0, 0}.
    struct Last {
        std::vector<QuestionToken> tokens;
        std::pair<std::size_t, std::size_t> span{0, 0};
    };
    thread_local Last last;
    auto same = [&] {
        if (last.tokens.size() != tokens.size()) return false;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const QuestionToken& a = last.tokens[i];
            const QuestionToken& b = tokens[i];
            if (a.kind != b.kind || a.space_before != b.space_before || a.text != b.text || a.lower != b.lower)
                return false;
        }
        return true;
    };
    if (same()) return last.span;
    last.span = find_question_verb_span(tokens);
    last.tokens.assign(tokens.begin(), tokens.end());
    return last.span;
}

namespace {
// "no idea what the real proportion is", "not sure what p is": a question
// word after saying one does not know opens what is not known, not the request.
bool says_not_knowing_before(Tokens tokens, std::size_t i) {
    if (i < 2 || !is_word(tokens[i - 1])) return false;
    const std::string& w = tokens[i - 1].lower;
    if (w == "unsure") return true;
    if (w != "idea" && w != "know" && w != "sure" && w != "certain") return false;
    for (std::size_t k = i - 1; k > 0 && k + 4 > i;) {
        const std::string& b = tokens[--k].lower;
        if (b == "no" || b == "not" || b == "dont" || b == "don't" || b == "don\u2019t" || b == "t" || b.ends_with("n't"))
            return true;
    }
    return false;
}

// "I timed how long each took", "we counted how many birds landed": a
// question word after a verb of measuring, said of what was done, tells what
// was measured; it asks nothing.
bool says_what_was_measured(Tokens tokens, std::size_t i) {
    if (i == 0 || tokens[i].lower != "how" || !is_word(tokens[i - 1])) return false;
    static constexpr auto kMeasured = std::to_array<std::string_view>(
        {"timed", "measured", "counted", "recorded", "noted", "logged", "tracked", "clocked", "monitored"});
    return in_table(kMeasured, tokens[i - 1].lower);
}

// "the first one I find is the 6th", "the rate we estimate was 4%": a verb
// after its own subject in a clause that names a thing, before that thing's
// "is", tells what someone does; "can you find" and "that I find the second
// one" still ask.
bool told_of_a_subject(Tokens tokens, std::size_t i) {
    if (i < 2 || !is_word(tokens[i - 1]) || !is_one_of({"i", "we", "they", "he", "she"}, tokens[i - 1].lower))
        return false;
    if (i + 1 >= tokens.size() || !is_one_of({"is", "was", "are", "were"}, tokens[i + 1].lower)) return false;
    const QuestionToken& before = tokens[i - 2];
    return is_word(before) && !is_one_of({"can", "could", "would", "will", "shall", "should", "may", "might", "must",
                                          "do", "did", "to", "please", "how"},
                                         before.lower);
}

std::pair<std::size_t, std::size_t> find_question_verb_span(Tokens tokens) {
    if (tokens.empty()) return {0, 0};
    std::size_t start = 0;
    bool verb = false;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (is_word(tokens[i]) && is_question_verb(tokens[i].lower) && !(verb && says_not_knowing_before(tokens, i)) &&
            !says_what_was_measured(tokens, i) && !(verb && told_of_a_subject(tokens, i)))
            start = i, verb = true;
    // Without a question verb the request is the last sentence that opens
    // with a request verb ("... Construct a 95% confidence interval").
    if (!verb) {
        for (std::size_t i = 1; i < tokens.size(); ++i)
            if ((is_word(tokens[i]) && is_request_verb(tokens[i].lower) &&
                 ((tokens[i - 1].kind == QuestionTokenKind::Symbol && is_clause_end(tokens[i - 1].text)) ||
                  after_opening_phrase(tokens, i) || after_part_label(tokens, i))) ||
                wish_opens_clause(tokens, i))
                start = i;
    }
    // Neither: the request is the last sentence that says a word ("... 4, 9,
    // 2. Population variance please.", "... Were the times lower? paired t-test").
    if (!verb && start == 0 && !(is_word(tokens[0]) && is_request_verb(tokens[0].lower)))
        start = last_sentence_start(tokens);
    std::size_t end = tokens.size();
    for (std::size_t i = start + 1; i < tokens.size(); ++i) {
        if (tokens[i].kind == QuestionTokenKind::Symbol && is_clause_end(tokens[i].text)) {
            end = i;
            break;
        }
    }
    // "... the range of the heights in my class? How do I report it?": a
    // last clause that only points back at what was asked leaves the request
    // to the clause before it.
    if (start > 0 && only_points_back(tokens, start, end)) {
        std::size_t before = start;
        while (before > 0 && !(tokens[before - 1].kind == QuestionTokenKind::Symbol && is_clause_end(tokens[before - 1].text)))
            --before;
        // Only a clause that asks itself: a question, or a request or wish
        // ("... needs a critical value. What is it?" keeps its last clause).
        if (before > 0 && asks_itself(tokens, before)) return find_question_verb_span(tokens.first(before));
    }
    return {start, end};
}
}  // namespace

namespace {

// A word that names the value written after it: "mu=50", "x: 3 5 7", "d 0.8".
bool names_stated_value(Tokens tokens, std::size_t i, std::size_t stop) {
    if (i + 1 >= stop) return false;
    const QuestionToken& next = tokens[i + 1];
    auto value = [](const QuestionToken& t) {
        return t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List;
    };
    if (next.text == "=" || next.text == ":") return i + 2 < stop && value(tokens[i + 2]);
    return char_count(tokens[i].lower) <= 2 && next.kind == QuestionTokenKind::Number;
}

}  // namespace

namespace {
bool word_is(Tokens tokens, std::size_t i, std::initializer_list<std::string_view> words);
}  // namespace

QuantityPhrase quantity_phrase(Tokens tokens, std::size_t count, std::size_t start, std::size_t end) {
    QuantityPhrase out;
    const std::size_t stop = std::min({count, end, tokens.size()});
    std::size_t i = start;
    bool ended = false;
    for (; i < stop; ++i) {
        const QuestionToken& t = tokens[i];
        if (out.head.size() >= 8) { ended = true; break; }
        if (is_word(t)) {
            if (out.head.empty() && is_ordinal_suffix(tokens, i)) continue;
            std::string w = without_apostrophes(t.lower);
            if (out.head.empty() && is_leading_filler_word(w)) continue;
            // "a 95 percent interval", "99 per cent": a number's mark written as a word, as "%" is.
            if (out.head.empty() && i > start && tokens[i - 1].kind == QuestionTokenKind::Number &&
                (w == "percent" || w == "pct")) continue;
            if (out.head.empty() && i > start && tokens[i - 1].kind == QuestionTokenKind::Number && w == "per" &&
                word_is(tokens, i + 1, {"cent"})) {
                ++i;
                continue;
            }
            if (!out.head.empty() && is_phrase_stop_word(w)) { ended = true; break; }
            // "z score x=45 mu=50": a stated value's name ends the asked phrase.
            if (names_stated_value(tokens, i, stop)) { ended = true; break; }
            out.head.push_back(std::move(w));
            continue;
        }
        if (!out.head.empty()) { ended = true; break; }
        if (t.kind == QuestionTokenKind::Number || t.text == "'" || t.text == "%") continue;
        ended = true;
        break;
    }
    if (!ended || i >= stop || !is_qualifier_word(tokens[i].lower)) return out;
    for (std::size_t j = i + 1; j < stop && out.qualifier.size() < 6; ++j) {
        const QuestionToken& t = tokens[j];
        if (!is_word(t)) break;
        // "of x = 3, 5, ..." names a stated value, not what is asked about.
        if (j + 1 < stop && (tokens[j + 1].text == "=" || (tokens[j + 1].text == ":" && char_count(t.text) == 1))) break;
        std::string w = without_apostrophes(t.lower);
        if (is_qualifier_filler(w)) continue;
        if (is_phrase_stop_word(w)) break;
        out.qualifier.push_back(std::move(w));
    }
    return out;
}

namespace {

bool word_is(Tokens tokens, std::size_t i, std::initializer_list<std::string_view> words) {
    if (i >= tokens.size() || !is_word(tokens[i])) return false;
    const std::string w = without_apostrophes(tokens[i].lower);
    return std::find(words.begin(), words.end(), w) != words.end();
}

// Past the greeting and politeness that open a request: "hey,", "please",
// "can you", "could you please", "I want", "I'd like", "we need to".
std::size_t past_politeness(Tokens tokens, std::size_t i) {
    while (i < tokens.size()) {
        if (tokens[i].kind == QuestionTokenKind::Symbol && tokens[i].text == "," && i > 0) ++i;
        else if (word_is(tokens, i, {"please", "kindly", "just", "now", "so", "ok", "okay", "hey", "hi", "hello",
                                     "then", "also", "lets"}))
            ++i;
        else if (word_is(tokens, i, {"can", "could", "would", "will"}) && word_is(tokens, i + 1, {"you", "u"}))
            i += 2;
        // A forum post asks the readers at large: "can anyone tell me ...".
        else if (word_is(tokens, i, {"can", "could", "would", "will"}) &&
                 word_is(tokens, i + 1, {"anyone", "someone", "somebody", "anybody", "people"}))
            i += 2;
        else if (word_is(tokens, i, {"i", "we"}) && word_is(tokens, i + 1, {"want", "need", "like"}))
            i += 2;
        // A ticket drops the subject: "Need the centre line and the UCL."
        else if (word_is(tokens, i, {"need", "want"}) &&
                 (i == 0 || tokens[i - 1].text == "." || tokens[i - 1].text == "!" || tokens[i - 1].text == ";"))
            ++i;
        else if (word_is(tokens, i, {"i", "we"}) && word_is(tokens, i + 1, {"would", "d"}) &&
                 word_is(tokens, i + 2, {"like"}))
            i += 3;
        else if (word_is(tokens, i, {"id", "wed"}) && word_is(tokens, i + 1, {"like"}))
            i += 2;
        else if (i > 0 && word_is(tokens, i, {"to"}) && word_is(tokens, i - 1, {"want", "need", "like"}))
            ++i;
        // "I want to know the mean", "we need to find out": a verb of learning
        // after "want to" asks for what follows, as "tell me" does.
        else if (i > 1 && word_is(tokens, i, {"know", "learn", "see"}) && word_is(tokens, i - 1, {"to"}) &&
                 word_is(tokens, i - 2, {"want", "need", "like"}))
            ++i;
        // "I want know the mean": the same verb with its "to" left out.
        else if (i > 0 && word_is(tokens, i, {"know", "learn"}) && word_is(tokens, i - 1, {"want", "need"}))
            ++i;
        else if (i > 1 && word_is(tokens, i, {"find"}) && word_is(tokens, i + 1, {"out"}) && word_is(tokens, i - 1, {"to"}))
            i += 2;
        else
            break;
    }
    return i;
}

}  // namespace

namespace {

bool is_relation_mark(const QuestionToken& t) noexcept {
    if (t.kind != QuestionTokenKind::Symbol) return false;
    for (std::string_view r : {"=", ":", "<", ">", "<=", ">=", "!=", "≠", "≤", "≥"})
        if (t.text == r) return true;
    return false;
}

// "x = 0, n = 25, 95% Wilson interval for p": a terse request that opens with
// a value stated as "symbol = value" and goes on with values stated as
// relations or bare numbers names what it asks in its last comma-separated
// part; a part between them ("equal variances, H1: ...") is a setting, which
// names the request when every later part states a value.
// Whether every comma-separated part from `from` on states a value
// ("H1: mu > 0", "n = 12").
bool only_request_part(Tokens tokens, std::size_t part, std::size_t from) {
    if (part >= tokens.size()) return false;
    while (from < tokens.size()) {
        if (!(is_word(tokens[from]) && from + 1 < tokens.size() && is_relation_mark(tokens[from + 1]))) return false;
        std::size_t k = from;
        while (k < tokens.size() && tokens[k].text != "," &&
               !(tokens[k].kind == QuestionTokenKind::Symbol && is_clause_end(tokens[k].text)))
            ++k;
        if (k >= tokens.size() || tokens[k].text != ",") return true;
        from = k + 1;
    }
    return false;
}

// "m1=45.2 s1=6.1 n1=20 ... welch t test": values stated as "symbol=value"
// one after another without commas, then only words to the end: those words
// are the request. `begin` itself when the line is not so written.
std::size_t past_spaced_relations(Tokens tokens, std::size_t begin) {
    std::size_t i = begin, stated = 0;
    while (i + 2 < tokens.size() && is_word(tokens[i]) && is_relation_mark(tokens[i + 1]) &&
           tokens[i + 2].kind == QuestionTokenKind::Number) {
        i += 3;
        ++stated;
    }
    if (stated < 2 || i >= tokens.size()) return begin;
    for (std::size_t k = i; k < tokens.size(); ++k)
        if (!is_word(tokens[k]) && !(k + 1 == tokens.size() && (tokens[k].text == "?" || tokens[k].text == ".")))
            return begin;
    return is_word(tokens[i]) ? i : begin;
}

std::size_t past_stated_relations(Tokens tokens, std::size_t begin) {
    if (const std::size_t words = past_spaced_relations(tokens, begin); words != begin) return words;
    // "x = (12.3, 14.1)", "x = {3, 5}": values in round or curly brackets open with their bracket.
    const bool bracketed = begin + 3 < tokens.size() && (tokens[begin + 2].text == "(" || tokens[begin + 2].text == "{") &&
                           tokens[begin + 3].kind == QuestionTokenKind::Number;
    if (begin + 2 >= tokens.size() || !is_word(tokens[begin]) || !is_relation_mark(tokens[begin + 1]) ||
        (tokens[begin + 2].kind != QuestionTokenKind::Number && tokens[begin + 2].kind != QuestionTokenKind::List && !bracketed))
        return begin;
    std::size_t part = begin;
    while (part < tokens.size()) {
        // A part opening with "symbol =" or "H1:" states a value, as does one without words ("12, 15").
        const bool stated = is_word(tokens[part]) && part + 1 < tokens.size() && is_relation_mark(tokens[part + 1]);
        bool words = false;
        std::size_t k = part;
        for (; k < tokens.size() && tokens[k].text != ","; ++k) {
            if (tokens[k].kind == QuestionTokenKind::Symbol && is_clause_end(tokens[k].text)) break;
            if (is_word(tokens[k])) words = true;
        }
        const bool last = k >= tokens.size() || tokens[k].text != ",";
        // "x = (...), y = (...), Welch, H1: mu1 < mu2": the one part among
        // stated values that states nothing is the request.
        if (!stated && words && !last) return only_request_part(tokens, part, k + 1) ? part : begin;
        if (!stated && words) return last ? part : begin;
        if (last) return begin;
        part = k + 1;
    }
    return begin;
}

}  // namespace

namespace {

std::optional<std::size_t> asked_phrase_start_found(Tokens tokens) {
    if (tokens.empty()) return std::nullopt;
    const std::size_t start = question_verb_span(tokens).first;
    std::size_t begin = 0;
    if (is_word(tokens[start]) && is_question_verb(tokens[start].lower)) {
        begin = start + 1;
        // "how do I work out ...", "how can we figure out ...": the helper verb
        // and its subject ask how to do the request that follows.
        if (tokens[start].lower == "how" && word_is(tokens, begin, {"do", "does", "can", "could", "would", "should", "will", "shall"}) &&
            word_is(tokens, begin + 1, {"i", "we", "you", "one"}))
            begin += 2;
        // "How big is the range?", "how large was the spread?": the size is
        // asked of the quantity the verb names.
        if (tokens[start].lower == "how" && word_is(tokens, begin, {"big", "large", "wide", "great"}) &&
            word_is(tokens, begin + 1, {"is", "was", "are", "were"}) &&
            word_is(tokens, begin + 2, {"the", "this", "that", "my", "our", "their"}))
            begin += 2;
        // "what does the average come to": the helper verb asks nothing.
        if ((tokens[start].lower == "what" || tokens[start].lower == "which") &&
            word_is(tokens, begin, {"do", "does", "did"}))
            ++begin;
        // "which one is best", "which ones passed": the pronoun stands for a
        // thing to choose, it names no quantity ("one-sample").
        if (tokens[start].lower == "which" && word_is(tokens, begin, {"one", "ones"})) ++begin;
    } else {
        begin = past_politeness(tokens, start);
        // "Since the answers are paired, is there ...": a clause of reason
        // before the comma says why; the request comes after it.
        if (word_is(tokens, begin, {"since", "because"}))
            for (std::size_t k = begin + 1; k < tokens.size() && k <= begin + 12; ++k) {
                if (is_sentence_mark(tokens[k].text) && tokens[k].text != ",") break;
                if (tokens[k].text == ",") {
                    begin = past_politeness(tokens, k + 1);
                    break;
                }
            }
        if (begin >= tokens.size()) return std::nullopt;
        // "40th percentile of ...", "95% CI for ..." open with their number.
        const QuestionToken& t = tokens[begin];
        if (t.kind != QuestionTokenKind::Number &&
            (!is_word(t) || (is_check_word(t.lower) && !is_request_verb(t.lower))))
            return std::nullopt;
    }
    // A request verb and whom it is for: "tell me", "give us".
    while (begin < tokens.size() && is_word(tokens[begin]) &&
           (is_request_verb(tokens[begin].lower) ||
            (begin > 0 && word_is(tokens, begin, {"me", "us"}) && is_request_verb(tokens[begin - 1].lower)) ||
            // "figure out" asks as "work out" does.
            (word_is(tokens, begin, {"figure"}) && word_is(tokens, begin + 1, {"out"}))))
        ++begin;
    // "test whether the methods differ", "test if the mean is above 1": a
    // claim to check, like "Is the mean above 5?", names no quantity.
    if (begin > start && word_is(tokens, begin, {"whether", "if"})) return std::nullopt;
    // "test the claim that the mean is 40" names the claim, not a quantity.
    if (begin > start) {
        const std::size_t k = word_is(tokens, begin, {"the", "a", "their", "his", "her", "our"}) ? begin + 1 : begin;
        if (word_is(tokens, k, {"claim", "hypothesis", "assertion", "statement"}) && word_is(tokens, k + 1, {"that"}))
            return std::nullopt;
    }
    return past_stated_relations(tokens, begin);
}

std::vector<std::string> asked_quantity_words_found(Tokens tokens) {
    const std::optional<std::size_t> begin = asked_phrase_start(tokens);
    if (!begin) return {};
    return quantity_phrase(tokens, tokens.size(), *begin, question_verb_span(tokens).second).head;
}

}  // namespace

std::optional<std::size_t> asked_phrase_start(Tokens tokens) {
    thread_local TokensMemo<std::optional<std::size_t>> memo;
    return memo.get(tokens, asked_phrase_start_found);
}

std::vector<std::string> asked_quantity_words(Tokens tokens) {
    thread_local TokensMemo<std::vector<std::string>> memo;
    return memo.get(tokens, asked_quantity_words_found);
}

namespace {

// Whether a token stops the walk for context words.
bool stops_context(const QuestionToken& t) {
    if (t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List) return true;
    if (t.kind == QuestionTokenKind::Symbol) return is_sentence_mark(t.text);
    return t.lower == "and";
}

// The word a common misspelling of a summary's label stands for, or null.
const char* misspelt_summary_word(std::string_view w) {
    static constexpr std::pair<std::string_view, const char*> kSlips[] = {
        {"avrage", "mean"},          {"averge", "mean"},          {"avarage", "mean"},     {"avreage", "mean"},
        {"avergae", "mean"},         {"avearge", "mean"},         {"devation", "deviation"}, {"deviaton", "deviation"},
        {"deviaiton", "deviation"},  {"diviation", "deviation"},  {"devaition", "deviation"}, {"standerd", "standard"},
        {"standrad", "standard"},    {"stanard", "standard"},     {"standad", "standard"},   {"stadard", "standard"}};
    for (const auto& [slip, word] : kSlips)
        if (w == slip) return word;
    return nullptr;
}

void add_context_parts(const QuestionToken& t, float weight, std::vector<WeightedWord>& out) {
    // "x-bar" is written "xbar" too, the symbol of a sample mean.
    if (t.lower == "x-bar") out.push_back({"xbar", weight});
    for (const std::string& part : split_at(t.lower, '-')) {
        std::string n = normalize_word(without_apostrophes(part));
        if (n.empty() || is_stop_word(n)) continue;
        // Short forms people write for the words inputs are described by.
        if (n == "sd" || n == "stdev" || n == "std") {
            out.push_back({"standard", weight});
            out.push_back({"deviation", weight});
        } else if (n == "average" || n == "avg" || n == "averaged" || n == "averaging") {
            out.push_back({"mean", weight});
        } else if (const char* fixed = misspelt_summary_word(n)) {
            // "avrage £318.40, standard devation £72.15": the usual slips
            // in the words a summary is labelled by still label it.
            out.push_back({std::string(fixed), weight});
        } else if (n == "freq" || n == "freqs") {
            out.push_back({"frequency", weight});
        } else if (n == "prob" || n == "probs") {
            out.push_back({"probability", weight});
        }
        out.push_back({std::move(n), weight});
    }
}

}  // namespace

std::vector<WeightedWord> context_words(Tokens tokens, std::size_t count, std::size_t index, std::size_t extra) {
    std::vector<WeightedWord> out;
    count = std::min(count, tokens.size());
    std::size_t taken = 0;
    for (std::size_t j = index; j > 0 && taken < 6;) {
        --j;
        const QuestionToken& t = tokens[j];
        if (stops_context(t)) break;
        if (t.kind == QuestionTokenKind::Symbol) continue;
        add_context_parts(t, taken < 2 ? 1.0f : 0.8f, out);
        ++taken;
    }
    taken = 0;
    for (std::size_t j = index + extra + 1; j < count && taken < 3; ++j) {
        const QuestionToken& t = tokens[j];
        if (stops_context(t)) break;
        if (t.kind == QuestionTokenKind::Symbol) continue;
        // "In 11 attempts what's P(exactly 9 go in)": a "P(" after the words
        // of the number opens the chance asked about, and is no symbol p said
        // of the number.
        if (taken > 0 && t.lower == "p" && j + 1 < count && tokens[j + 1].text == "(" && !tokens[j + 1].space_before)
            break;
        // "25 has mean 52": the word right before the next lone number is that number's
        // (not before a list: "40th percentile 3 8 5").
        if (j + 1 < count && tokens[j + 1].kind == QuestionTokenKind::Number &&
            !(j + 2 < count && (tokens[j + 2].text == "," || tokens[j + 2].kind == QuestionTokenKind::Number)))
            break;
        add_context_parts(t, taken == 0 ? 1.5f : 0.5f, out);
        ++taken;
    }
    return out;
}

WordSet input_words(const ProcedureInput& input) {
    WordSet out;
    for (std::string& w : content_words(input.meaning)) out.insert(std::move(w));
    for (const std::string& part : split_at(lower_text(input.symbol), '_'))
        if (!part.empty()) out.insert(normalize_word(part));
    return out;
}

std::vector<std::string> phrase_words(std::string_view text) {
    return remembered_words(text, [](std::string_view whole) {
        std::string s = lower_text(whole);
        for (char& c : s)
            if (c == '-' || c == '_') c = ' ';
        std::vector<std::string> out;
        for (const QuestionToken& t : tokenize_question(s)) {
            if (!is_word(t)) continue;
            for (const std::string& part : split_at(t.lower, '-'))
                if (!part.empty()) out.push_back(without_apostrophes(part));
        }
        return out;
    });
}

std::vector<std::string> hyphen_parts(std::string_view word) {
    std::vector<std::string> out;
    for (const std::string& part : split_at(word, '-')) out.push_back(normalize_word(part));
    return out;
}

WordSet distinctive_word_set(std::string_view text) {
    WordSet out;
    for (std::string& w : content_words(text)) {
        if (char_count(w) < 3 || w.find('-') != std::string::npos || is_generic_data_word(w)) continue;
        out.insert(std::move(w));
    }
    return out;
}

void add_distinctive_word(WordSet& set, std::string_view word) {
    std::string n = normalize_word(word);
    if (is_stop_word(n) || is_generic_data_word(n)) return;
    set.insert(std::move(n));
}

std::optional<std::string> next_distinctive_word(const std::vector<std::string>& words, std::size_t& pos,
                                                 const WordSet& exclusion) {
    while (pos < words.size()) {
        const std::string& w = words[pos++];
        if (char_count(w) < 3 || is_stop_word(w) || is_generic_data_word(w) || exclusion.contains(w)) continue;
        return w;
    }
    return std::nullopt;
}

std::size_t overlap_count(const WordSet& a, const WordSet& b) {
    const WordSet& small = a.size() <= b.size() ? a : b;
    const WordSet& large = a.size() <= b.size() ? b : a;
    std::size_t n = 0;
    for (const std::string& w : small)
        if (large.contains(w)) ++n;
    return n;
}

bool word_in_groups(const std::vector<SearchDocument>& records, std::size_t index, std::string_view word) {
    if (index >= records.size()) return false;
    for (const IndexField& f : records[index].fields)
        if (f.words.contains(word)) return true;
    return false;
}

namespace {

template <class Pred>
std::vector<const ProcedureInput*> unfilled(const std::vector<ProcedureInput>& inputs, const PlacedInputs& placed,
                                            Pred in_group) {
    std::vector<const ProcedureInput*> out;
    for (const ProcedureInput& in : inputs)
        if (in_group(in.type) && !placed.contains(in.symbol)) out.push_back(&in);
    return out;
}

}  // namespace

std::vector<const ProcedureInput*> unfilled_list_inputs(const std::vector<ProcedureInput>& inputs,
                                                        const PlacedInputs& placed) {
    return unfilled(inputs, placed,
                    [](const std::string& t) { return t == "vector" || t == "matrix" || t == "edges"; });
}

std::vector<const ProcedureInput*> unfilled_number_inputs(const std::vector<ProcedureInput>& inputs,
                                                          const PlacedInputs& placed) {
    return unfilled(inputs, placed, [](const std::string& t) { return t == "number" || t == "integer" || t.empty(); });
}

std::vector<const ProcedureInput*> unfilled_choice_inputs(const std::vector<ProcedureInput>& inputs,
                                                          const PlacedInputs& placed) {
    return unfilled(inputs, placed, [](const std::string& t) { return t == "choice"; });
}

bool bytes_before(std::string_view a, std::string_view b) noexcept {
    // string_view compares as unsigned bytes (char_traits<char>::compare uses memcmp).
    return a.compare(b) < 0;
}

void sort_text_refs(std::vector<std::string_view>& texts) {
    std::stable_sort(texts.begin(), texts.end(), [](std::string_view a, std::string_view b) { return bytes_before(a, b); });
}

// ---- Word alignment ----

float context_score(const std::vector<WeightedWord>& words, const WordSet& set, const WeightMap& weights) {
    float score = 0.0f;
    if (words.empty() || set.empty()) return score;
    WordSet counted;
    for (const WeightedWord& w : words) {
        if (!set.contains(w.word) || counted.contains(w.word)) continue;
        counted.insert(w.word);
        float factor = 1.0f;
        if (auto it = weights.find(w.word); it != weights.end()) factor = std::max(it->second, 0.5f);
        const float product = factor * w.weight;
        score += product;
    }
    return score;
}

Alignment align_words(const std::vector<std::vector<float>>& matrix, float ratio) {
    Alignment out;
    const std::size_t rows = matrix.size();
    const std::size_t cols = rows == 0 ? 0 : matrix[0].size();
    std::vector<bool> row_open(rows, true), row_blocked(rows, false), col_open(cols, true), col_blocked(cols, false);
    auto cell = [&](std::size_t r, std::size_t c) { return c < matrix[r].size() ? matrix[r][c] : 0.0f; };
    if (rows > 0 && cols > 0) {
        while (true) {
            bool found = false;
            std::size_t br = 0, bc = 0;
            float best = 0.0f;
            for (std::size_t r = 0; r < rows; ++r) {
                if (!row_open[r] || row_blocked[r]) continue;
                for (std::size_t c = 0; c < cols; ++c) {
                    if (!col_open[c] || col_blocked[c]) continue;
                    const float s = cell(r, c);
                    if (!(s > 0.0f)) continue;
                    if (!found || s > best) { found = true; best = s; br = r; bc = c; }
                }
            }
            if (!found) break;
            float row_rival = 0.0f, col_rival = 0.0f;
            // A number or input already paired is no rival: its own words went elsewhere.
            for (std::size_t c = 0; c < cols; ++c)
                if (c != bc && col_open[c] && cell(br, c) > row_rival) row_rival = cell(br, c);
            for (std::size_t r = 0; r < rows; ++r)
                if (r != br && row_open[r] && cell(r, bc) > col_rival) col_rival = cell(r, bc);
            const float row_product = row_rival * ratio;
            const float col_product = col_rival * ratio;
            if (row_product > best) {
                row_blocked[br] = true;
            } else if (col_product > best) {
                col_blocked[bc] = true;
            } else {
                row_open[br] = false;
                col_open[bc] = false;
                out.pairs.emplace_back(br, bc);
            }
        }
    }
    for (std::size_t r = 0; r < rows; ++r)
        if (row_open[r]) out.open_rows.push_back(r);
    for (std::size_t c = 0; c < cols; ++c)
        if (col_open[c]) out.open_columns.push_back(c);
    return out;
}

// ---- The asked output ----

namespace {

// The normalised last head word of a text's quantity phrase, or empty.
}  // namespace

std::string last_head_word(std::string_view text) {
    // Read of the capabilities' names and meanings for every candidate of
    // every question: remembered per thread.
    const std::vector<std::string> head = remembered_words(text, [](std::string_view whole) {
        const auto toks = tokenize_question(whole);
        const QuantityPhrase p = quantity_phrase(toks, toks.size(), 0, toks.size());
        return p.head.empty() ? std::vector<std::string>{} : std::vector<std::string>{normalize_word(p.head.back())};
    });
    return head.empty() ? std::string() : head.front();
}

namespace {

std::optional<std::string> read_asked_output_found(const Procedure& procedure, Tokens tokens) {
    // 1. Query words.
    std::vector<std::string> query;
    for (const std::string& w : asked_quantity_words(tokens)) {
        std::vector<std::string> produced{normalize_word(w)};
        if (w.find('-') != std::string::npos)
            for (const std::string& part : split_at(w, '-'))
                if (!part.empty()) produced.push_back(normalize_word(part));
        for (std::string& p : produced)
            if (!is_stop_word(p) && !is_generic_data_word(p)) query.push_back(std::move(p));
    }
    const auto& outputs = procedure.outputs;
    // 2. Output word sets.
    std::vector<WordSet> sets;
    sets.reserve(outputs.size());
    for (const ProcedureOutput& o : outputs) {
        WordSet s;
        for (std::string& w : content_words(o.meaning)) s.insert(std::move(w));
        const std::string lower = lower_text(o.symbol);
        for (const std::string& part : split_at(lower, '_'))
            if (!part.empty()) s.insert(normalize_word(part));
        s.insert(normalize_word(lower));
        sets.push_back(std::move(s));
    }
    bool clause = query.empty();
    std::string focus;
    if (!clause) {
        // 4. Focus word.
        if (query.size() == 1) {
            focus = query[0];
        } else {
            for (auto it = query.rbegin(); it != query.rend(); ++it)
                if (char_count(*it) >= 2) { focus = *it; break; }
            if (focus.empty()) clause = true;
        }
    }
    // A focus that names no output steps back to the word before it: "the
    // median price" asks for the median of prices.
    std::vector<std::string> foci;
    if (!clause) {
        foci.push_back(focus);
        for (auto it = query.rbegin(); it != query.rend(); ++it)
            if (char_count(*it) >= 2 && *it != focus &&
                std::find(foci.begin(), foci.end(), *it) == foci.end()) foci.push_back(*it);
    }
    for (std::size_t fi = 0; fi < foci.size(); ++fi) {
        focus = foci[fi];
        const bool last_focus = fi + 1 == foci.size();
        // 5. Named outputs.
        std::vector<std::size_t> candidates;
        for (std::size_t k = 0; k < outputs.size(); ++k) {
            bool named = last_head_word(outputs[k].meaning) == focus && !focus.empty();
            if (!named) {
                for (const std::string& part : split_at(lower_text(outputs[k].symbol), '_'))
                    if (normalize_word(part) == focus) { named = true; break; }
            }
            if (named) candidates.push_back(k);
        }
        if (candidates.empty())
            for (std::size_t k = 0; k < outputs.size(); ++k) candidates.push_back(k);
        // 6.-7. Scores.
        bool any = false;
        std::size_t best = 0, best_count = 0, best_at = 0;
        for (std::size_t k : candidates) {
            if (!sets[k].contains(focus)) continue;
            std::size_t score = 0;
            for (const std::string& q : query)
                if (sets[k].contains(q)) ++score;
            if (!any || score > best) { any = true; best = score; best_count = 1; best_at = k; }
            else if (score == best) ++best_count;
        }
        if (any) {
            if (best_count == 1) return outputs[best_at].symbol;
            return std::nullopt;
        }
        // 8. Name fallback.
        if (outputs.empty() || last_head_word(procedure.name) != focus) {
            if (last_focus) return std::nullopt;
            continue;
        }
        for (const ProcedureOutput& o : outputs)
            if (o.symbol == procedure.primary) return o.symbol;
        if (outputs.size() == 1) return outputs[0].symbol;
        return std::nullopt;
    }
    if (!clause) return std::nullopt;
    // 9. Clause overlap.
    const auto [start, end] = question_verb_span(tokens);
    WordSet clause_set;
    for (std::size_t i = start; i < end && i < tokens.size(); ++i) {
        if (!is_word(tokens[i])) continue;
        std::string n = normalize_word(without_apostrophes(tokens[i].lower));
        if (is_stop_word(n) || is_generic_data_word(n)) continue;
        clause_set.insert(std::move(n));
    }
    // 10.
    if (outputs.empty()) return std::nullopt;
    std::vector<std::pair<std::size_t, std::size_t>> records;  // (overlap, output)
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        WordSet s;
        for (std::string& w : content_words(outputs[k].meaning)) s.insert(std::move(w));
        s.insert(normalize_word(lower_text(outputs[k].symbol)));
        records.emplace_back(overlap_count(clause_set, s), k);
    }
    if (records.size() == 1) {
        if (records[0].first > 0) return outputs[0].symbol;
        return std::nullopt;
    }
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (records[0].first > 0 && records[0].first > records[1].first) return outputs[records[0].second].symbol;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> read_asked_output(const Procedure& procedure, Tokens tokens) {
    // Kept per capability for the question last read: every reading asks of its siblings too.
    struct Kept {
        std::string key;
        std::size_t outputs = 0;
        std::optional<std::string> found;
    };
    using ByCapability = std::unordered_map<const Procedure*, Kept>;
    thread_local TokensMemo<ByCapability> memo;
    ByCapability& kept = memo.get(tokens, [](Tokens) { return ByCapability(); });
    auto it = kept.find(&procedure);
    if (it != kept.end() && it->second.key == procedure.key && it->second.outputs == procedure.outputs.size())
        return it->second.found;
    std::optional<std::string> found = read_asked_output_found(procedure, tokens);
    kept[&procedure] = Kept{procedure.key, procedure.outputs.size(), found};
    return found;
}

// A reliability is the chance of running without failure and a survival the
// chance of going without the event, so "run 500 hours without failing" says
// what they measure. The negated word must share its stem (the first four
// letters) with that event or a word of the capability's name or keywords.
// "go more than 30 days without an incident": beside the chance that an
// exponential wait exceeds a time, a stretch longer than that time with no
// event is that wait, said from its other side.
static bool waits_longer_without_event(const Pack& pack, const Procedure& procedure, Tokens tokens, std::size_t i) {
    const std::string name = lower_text(procedure.name);
    if (!pack.lexicon.within("waiting_family", name) || name.find("above") == std::string::npos) return false;
    // "without a call", "without losing one", "with no call at all": the
    // stretch passes with none of the events waited for.
    const std::size_t j = i + 1;
    if (j >= tokens.size() || tokens[j].kind != QuestionTokenKind::Word) return false;
    if (tokens[i].lower == "without") {
        const bool article = tokens[j].lower == "a" || tokens[j].lower == "an" || tokens[j].lower == "any";
        // "without one", "without any": the pronoun stands for the awaited event.
        const bool pronoun = (tokens[j].lower == "one" || tokens[j].lower == "any") &&
                             (j + 1 >= tokens.size() || tokens[j + 1].kind != QuestionTokenKind::Word);
        if (article && !pronoun && (j + 1 >= tokens.size() || tokens[j + 1].kind != QuestionTokenKind::Word)) return false;
        if (!article && !pronoun && !tokens[j].lower.ends_with("ing")) return false;
    } else if (tokens[i].lower != "no" || i == 0 || tokens[i - 1].lower != "with" || tokens[j].lower.size() < 3 ||
               is_stop_word(tokens[j].lower)) {
        return false;
    }
    // "more than 30 days", "longer than 200 seconds", "over 2 hours" just before.
    for (std::size_t k = i, steps = 0; k > 0 && steps < 5; --k, ++steps) {
        const QuestionToken& t = tokens[k - 1];
        if (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";") return false;
        if (t.kind != QuestionTokenKind::Number || k < 2) continue;
        const std::string& b = tokens[k - 2].lower;
        if (b == "over" || b == "beyond" || b == "past" ||
            ((b == "than") && k >= 3 && (tokens[k - 3].lower == "more" || tokens[k - 3].lower == "longer")))
            return true;
    }
    return false;
}

// "On days with tasters, 47 of 180 bought; on days without tasters, 29 of
// 175": beside two groups' values, "without" the thing the first group was
// said to have ("with ... tasters") names the second group, not a negated
// event. The first group must be the one said "with", before any value; a
// side asked is read only when its clause names the two in that order.
bool without_names_later_group(Tokens tokens, std::size_t i, bool one_sided) {
    if (i >= tokens.size() || tokens[i].lower != "without") return false;
    std::size_t with = tokens.size(), number = tokens.size();
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        if (number == tokens.size() && tokens[k].kind == QuestionTokenKind::Number) number = k;
        if (with == tokens.size() && tokens[k].lower == "with") with = k;
    }
    if (with >= number || number >= i) return false;
    for (std::size_t k = 0; k < tokens.size(); ++k)
        if (k != i && tokens[k].lower == "without" && k < number) return false;
    std::size_t j = i + 1;
    while (j < tokens.size() && (tokens[j].lower == "a" || tokens[j].lower == "an" || tokens[j].lower == "the")) ++j;
    const bool ends = j >= tokens.size() || tokens[j].kind != QuestionTokenKind::Word || tokens[j].lower == "it" ||
                      tokens[j].lower == "them";
    bool restated = false;
    if (!ends && tokens[j].lower.size() >= 3)
        for (std::size_t k = with + 1; k < tokens.size() && k <= with + 4; ++k)
            restated = restated || normalize_word(tokens[k].lower) == normalize_word(tokens[j].lower);
    if (!ends && !restated) return false;
    if (!one_sided) return true;
    // "greater with tasters than without": the asked clause, after the second
    // group, says "with" before "without".
    std::size_t first_without = number;
    while (first_without < tokens.size() && tokens[first_without].lower != "without") ++first_without;
    bool with_again = false;
    for (std::size_t k = first_without + 1; k < tokens.size(); ++k) {
        if (tokens[k].lower == "with") with_again = true;
        if (tokens[k].lower == "without" && with_again) return true;
    }
    return false;
}

// "without packing in", "without jamming", "without a breakdown": everyday
// words for a failure, after "without", say the unit keeps working.
static bool says_failure_in_everyday_words(Tokens tokens, std::size_t j) {
    static constexpr std::string_view kAlone[] = {"jamming", "stalling", "seizing", "crashing", "conking", "quitting",
                                                  "tripping", "breakdown", "breakdowns", "fault", "faults",
                                                  "stoppage", "stoppages", "hitch", "hitches"};
    // The verb wants its particle: "breaking" alone may be a record broken.
    static constexpr std::pair<std::string_view, std::string_view> kWithParticle[] = {
        {"packing", "in"}, {"packing", "up"}, {"breaking", "down"}, {"giving", "out"},
        {"giving", "up"},  {"cutting", "out"}, {"conking", "out"}, {"going", "down"}};
    if (j >= tokens.size() || tokens[j].kind != QuestionTokenKind::Word) return false;
    const std::string& w = tokens[j].lower;
    if (std::find(std::begin(kAlone), std::end(kAlone), w) != std::end(kAlone)) return true;
    if (j + 1 >= tokens.size() || tokens[j + 1].kind != QuestionTokenKind::Word) return false;
    for (const auto& [verb, particle] : kWithParticle)
        if (w == verb && tokens[j + 1].lower == particle) return true;
    return false;
}

bool negates_own_event(const Pack& pack, const Procedure& procedure, Tokens tokens, std::size_t i) {
    if (i >= tokens.size() || (tokens[i].lower != "without" && tokens[i].lower != "no")) return false;
    if (waits_longer_without_event(pack, procedure, tokens, i)) return true;
    if (procedure.primary != "reliability" && procedure.primary != "survival") return false;
    std::size_t j = i + 1;
    if (j < tokens.size() && (tokens[j].lower == "a" || tokens[j].lower == "an" || tokens[j].lower == "any")) ++j;
    if (says_failure_in_everyday_words(tokens, j)) return true;
    if (j >= tokens.size() || tokens[j].kind != QuestionTokenKind::Word || tokens[j].lower.size() < 4) return false;
    const std::string_view stem = std::string_view(tokens[j].lower).substr(0, 4);
    // What the result is the absence of, by its definition.
    std::vector<std::string> words = phrase_words(procedure.name);
    words.push_back(procedure.primary == "reliability" ? "failure" : "event");
    // A survival estimated from a life test is the absence of failure or death.
    if (procedure.primary == "survival")
        for (const char* w : {"failure", "death"}) words.emplace_back(w);
    for (const std::string& k : procedure.keywords)
        for (std::string& w : phrase_words(k)) words.push_back(std::move(w));
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return w.size() >= 4 && w.starts_with(stem); });
}

// "the probability of no accidents in a week", "the chance I get no comments":
// for a count of events at a mean rate, "no" before the counted events, said
// earlier in the question, asks for exactly zero of them.
bool says_none_of_counted_events(const Procedure& procedure, Tokens tokens, std::size_t i) {
    if (i + 1 >= tokens.size() || tokens[i].lower != "no") return false;
    const bool exact_count = procedure.name.find("exactly") != std::string::npos &&
                             std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [](const ProcedureInput& in) {
                                 return lower_text(in.meaning).starts_with("the mean number of events");
                             });
    if (!exact_count) return false;
    const QuestionToken& t = tokens[i + 1];
    if (t.kind != QuestionTokenKind::Word || t.lower.size() < 4 || is_stop_word(t.lower)) return false;
    for (std::string_view w : {"more", "fewer", "less", "greater", "later", "earlier", "longer", "matter", "other"})
        if (t.lower == w) return false;
    // A chance is asked before it, in the same sentence.
    bool chance = false;
    for (std::size_t k = i; k-- > 0 && !chance;) {
        if (tokens[k].text == "." || tokens[k].text == "?" || tokens[k].text == "!") break;
        for (std::string_view w : {"probability", "chance", "chances", "odds", "likelihood", "likely"})
            if (tokens[k].lower == w) chance = true;
    }
    if (!chance) return false;
    // The counted events are named before: "accidents ... 1.3 per week".
    const std::string stem = normalize_word(t.lower);
    for (std::size_t k = 0; k < i; ++k)
        if (tokens[k].kind == QuestionTokenKind::Word && normalize_word(tokens[k].lower) == stem) return true;
    return false;
}

bool restates_success_on_trial(const Procedure& procedure, Tokens tokens, std::size_t i) {
    if (procedure.name.find("success on trial") == std::string::npos) return false;
    if (i + 1 >= tokens.size() || tokens[i].lower != "not") return false;
    if (!word_is(tokens, i + 1, {"before", "earlier", "sooner"})) return false;
    // The phrase ends its clause: "not before the 4th" names another trial.
    if (i + 2 < tokens.size() && tokens[i + 2].kind != QuestionTokenKind::Symbol) return false;
    for (std::size_t k = i, steps = 0; k > 0 && steps < 8; --k, ++steps) {
        const QuestionToken& t = tokens[k - 1];
        if (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";") return false;
        if (is_ordinal_suffix(tokens, k - 1)) return true;
        if (t.kind == QuestionTokenKind::Word && ordinal_word_value(t.lower) >= 2) return true;
    }
    return false;
}

bool asks_robust_figure(const Procedure& procedure, Tokens tokens, std::size_t i) {
    const bool robust = std::any_of(procedure.keywords.begin(), procedure.keywords.end(), [](const std::string& k) {
        return lower_text(k).find("robust") != std::string::npos;
    });
    if (!robust || i + 1 >= tokens.size() || !is_word(tokens[i])) return false;
    const std::string n = without_apostrophes(tokens[i].lower);
    std::size_t j = i + 1;
    while (word_is(tokens, j, {"be", "being", "get", "getting", "so", "too", "as"})) ++j;
    // "isn't thrown off by the 12.8", "not swayed by one wild value".
    if (is_one_of({"not", "isnt", "arent", "wont", "wasnt"}, n) &&
        word_is(tokens, j, {"thrown", "affected", "skewed", "distorted", "swayed", "pulled", "dragged", "influenced",
                            "sensitive", "upset", "fooled", "inflated"}))
        return true;
    // "I don't want the normal spread figure".
    if (!is_one_of({"dont", "doesnt", "didnt"}, n) || !word_is(tokens, i + 1, {"want", "need", "trust", "like"}))
        return false;
    return word_is(tokens, i + 2, {"the", "a", "an", "that", "your"}) &&
           word_is(tokens, i + 3, {"normal", "usual", "ordinary", "standard", "plain", "regular", "classic", "simple",
                                   "conventional"});
}

bool without_describes_counted_event(const Procedure& procedure, Tokens tokens, std::size_t i) {
    auto has = [&](std::string_view symbol) {
        return std::any_of(procedure.inputs.begin(), procedure.inputs.end(),
                           [&](const ProcedureInput& in) { return in.symbol == symbol; });
    };
    if (!has("x1") || !has("x2") || i + 1 >= tokens.size() || tokens[i].lower != "without") return false;
    auto ends = [&](std::size_t k) {
        const std::string& t = tokens[k].text;
        return t == "." || t == "?" || t == "!" || t == ";";
    };
    // "23 out of 245", "41 of 260": a count of a total from k.
    auto count_of_total = [&](std::size_t k) {
        if (k >= tokens.size() || tokens[k].kind != QuestionTokenKind::Number) return false;
        std::size_t j = k + 1;
        if (word_is(tokens, j, {"out"})) ++j;
        return word_is(tokens, j, {"of"}) && j + 1 < tokens.size() && tokens[j + 1].kind == QuestionTokenKind::Number;
    };
    bool first = false;
    for (std::size_t k = i; k-- > 0 && !first;) {
        if (ends(k)) return false;
        first = count_of_total(k);
    }
    if (!first) return false;
    std::size_t end = i + 1;
    while (end < tokens.size() && !ends(end)) {
        if (tokens[end].kind == QuestionTokenKind::Number) return false;
        ++end;
    }
    bool second = false;
    for (std::size_t k = end; k < tokens.size() && !second; ++k) second = count_of_total(k);
    if (!second) return false;
    // What the counted lacked is not named again, with or without, after its clause.
    std::size_t j = i + 1;
    while (word_is(tokens, j, {"a", "an", "the", "any"})) ++j;
    if (j >= tokens.size() || tokens[j].kind != QuestionTokenKind::Word) return false;
    const std::string thing = normalize_word(tokens[j].lower);
    for (std::size_t k = end; k < tokens.size(); ++k)
        if (tokens[k].kind == QuestionTokenKind::Word &&
            (normalize_word(tokens[k].lower) == thing || tokens[k].lower == "without" || tokens[k].lower == "with"))
            return false;
    return true;
}

bool sets_aside_naive_working(Tokens tokens, std::size_t i) {
    if (i + 2 >= tokens.size() || !is_word(tokens[i])) return false;
    const std::string n = without_apostrophes(tokens[i].lower);
    if (n != "not" && n != "shouldnt" && n != "isnt" && n != "cant" && n != "cannot" && n != "dont" && n != "wont")
        return false;
    if (!word_is(tokens, i + 1, {"just", "simply", "merely"})) return false;
    if (tokens[i + 2].kind == QuestionTokenKind::Number) return true;
    return word_is(tokens, i + 2, {"average", "averaging", "add", "adding", "take", "taking", "the"}) &&
           (!word_is(tokens, i + 2, {"the"}) || word_is(tokens, i + 3, {"average", "mean", "sum"}));
}

// "never the same bird twice", "no ticket can win twice": nothing drawn
// comes up twice, which is a draw without replacement said another way.
bool never_twice(const Procedure& procedure, Tokens tokens, std::size_t i) {
    const std::string n = without_apostrophes(tokens[i].lower);
    if (n != "never" && n != "no" && n != "not" && n != "cant" && n != "cannot") return false;
    if (lower_text(procedure.name).find("without replacement") == std::string::npos) return false;
    for (std::size_t k = i + 1; k < tokens.size() && k <= i + 6 && is_word(tokens[k]); ++k)
        if (tokens[k].lower == "twice") return true;
    return false;
}

// "she doesn't put them back", "the cards are not replaced", "we don't
// return any": a draw with nothing put back is what a capability named for
// sampling without replacement reads; the negation says its own keyword.
bool negates_putting_back(const Procedure& procedure, Tokens tokens, std::size_t i) {
    if (i + 1 >= tokens.size() || !is_word(tokens[i])) return false;
    const std::string n = without_apostrophes(tokens[i].lower);
    if (never_twice(procedure, tokens, i)) return true;
    // "chosen without repeat", "without repetition", "without putting them
    // back": the same draw said without the word "replacement".
    if (n == "without" && lower_text(procedure.name).find("without replacement") != std::string::npos) {
        if (word_is(tokens, i + 1, {"repeat", "repeats", "repeating", "repetition", "repetitions", "replacing"}))
            return true;
        if (word_is(tokens, i + 1, {"putting", "returning"}))
            for (std::size_t k = i + 2; k < tokens.size() && k <= i + 4 && is_word(tokens[k]); ++k)
                if (word_is(tokens, k, {"back"})) return true;
        return false;
    }
    if (n != "not" && n != "never" && n != "dont" && n != "doesnt" && n != "didnt" && n != "wont" && n != "isnt" &&
        n != "arent" && n != "wasnt" && n != "werent")
        return false;
    if (lower_text(procedure.name).find("without replacement") == std::string::npos) return false;
    std::size_t j = i + 1;
    if (word_is(tokens, j, {"be", "been", "being"})) ++j;
    if (word_is(tokens, j, {"replace", "replaces", "replaced", "replacing"})) return true;
    if (!word_is(tokens, j, {"put", "puts", "putting", "return", "returns", "returned", "returning"})) return false;
    // "put them back", "return any to the bag": the thing put back may stand between.
    for (std::size_t k = j + 1; k < tokens.size() && k <= j + 3 && is_word(tokens[k]); ++k)
        if (word_is(tokens, k, {"back"})) return true;
    return tokens[j].lower.starts_with("return");
}

// ", not Y" and "(not Y" correct a word said before them; "rather than Y" and
// "instead of Y" name what is not wanted. A "not" inside a clause ("is not
// more than") negates the claim and is none of these.
bool opens_contrast(Tokens tokens, std::size_t i) {
    if (i >= tokens.size() || !is_word(tokens[i])) return false;
    const std::string& w = tokens[i].lower;
    if (w == "not")
        return i > 0 && (tokens[i - 1].text == "," || tokens[i - 1].text == "(");
    if (w == "rather") return word_is(tokens, i + 1, {"than"});
    if (w == "instead") return word_is(tokens, i + 1, {"of"});
    return false;
}

// "Explain why a one-way ANOVA is unsuitable", "a t-test is not
// appropriate here": the method just named is said to be the wrong one.
bool said_unsuitable(Tokens tokens, std::size_t i) {
    // The rest of the method's name ("one-way ANOVA") may stand before the verb.
    bool verb = false;
    for (std::size_t k = i + 1; k < tokens.size() && k <= i + 4 && is_word(tokens[k]); ++k) {
        const std::string& w = tokens[k].lower;
        if (w == "is" || w == "are" || w == "was" || w == "would" || w == "be" || w == "seems") {
            verb = true;
            continue;
        }
        if (w == "unsuitable" || w == "inappropriate" || w == "invalid" || w == "unsuited") return verb;
        if (w == "not" && verb && k + 1 < tokens.size() && is_word(tokens[k + 1]))
            for (std::string_view a : {"appropriate", "suitable", "valid", "right", "correct"})
                if (tokens[k + 1].lower == a) return true;
        if (verb || k > i + 2) return false;
    }
    return false;
}

bool excluded_by_contrast(Tokens tokens, std::size_t i) {
    if (said_unsuitable(tokens, i)) return true;
    for (std::size_t k = i; k > 0 && i - k < 4; --k) {
        const std::size_t at = k - 1;
        if (!is_word(tokens[at])) return false;
        if (opens_contrast(tokens, at)) return true;
        if (at > 0 && (tokens[at].lower == "than" || tokens[at].lower == "of") && opens_contrast(tokens, at - 1))
            return true;
    }
    return false;
}

}  // namespace qv
