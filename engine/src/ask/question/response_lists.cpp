// Which of two placed lists is the response of a line fitted by least
// squares, told by the words that regress one variable on the other.
#include "ask/question/reader.h"

namespace qv {

namespace reader {

namespace {

// Where a placed list is written: the first number token of a run whose
// first two numbers are the list's first two. None when no run or two do.
std::optional<std::size_t> written_at(const ReadState& s, const json::Value& list) {
    const json::Array* a = list.if_array();
    if (!a || a->size() < 2) return std::nullopt;
    const json::Number* first = (*a)[0].if_number();
    const json::Number* second = (*a)[1].if_number();
    if (!first || !second) return std::nullopt;
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < s.n; ++i) {
        if (s.tokens[i].kind != QuestionTokenKind::Number || s.tokens[i].value != first->to_double()) continue;
        if (i > 0 && s.tokens[i - 1].kind == QuestionTokenKind::Number) continue;
        // "3, 1, 2": a value inside a run is no run's start.
        if (i > 1 && s.tokens[i - 1].text == "," && s.tokens[i - 2].kind == QuestionTokenKind::Number) continue;
        std::size_t k = i + 1;
        while (k < s.n && k < i + 4 && s.tokens[k].kind != QuestionTokenKind::Number) ++k;
        if (k >= s.n || s.tokens[k].kind != QuestionTokenKind::Number || s.tokens[k].value != second->to_double())
            continue;
        if (at) return std::nullopt;
        at = i;
    }
    return at;
}

// The words that lead up to a list from the end of the value or sentence
// before it ("weight of babies (kg) 3.1, ...", "at age in weeks 0, 2, ..."),
// at most eight tokens back, brackets passed over.
WordSet words_before(const ReadState& s, std::size_t at) {
    WordSet out;
    for (std::size_t k = at, steps = 0; k > 0 && steps < 8; --k, ++steps) {
        const QuestionToken& t = s.tokens[k - 1];
        if (t.kind == QuestionTokenKind::Number || t.kind == QuestionTokenKind::List || sentence_end(t)) break;
        if (is_word(t) && !is_stop_word(t.lower)) out.insert(normalize_word(t.lower));
    }
    return out;
}

bool meets(const WordSet& a, const WordSet& b) {
    return std::any_of(a.begin(), a.end(), [&](const std::string& w) { return b.contains(w); });
}

}  // namespace

// "weight of babies 3.1, 3.6, ... at age in weeks 0, 2, ... the regression
// of weight on age", "bills: ...; temperatures: ...; predict the bill from
// the temperature": where the question names the response and the
// predictor, the list led up to by the response's words is y and the one
// led up to by the predictor's x, whichever is written first. A list led up
// to by both or by neither, or two lists by the same side, settle nothing;
// only a capability that fits y on x.
void settle_response_and_predictor(ReadState& s) {
    if (s.model.pack.lexicon.within("association_names", lower_text(s.procedure.name))) return;
    const ProcedureInput* x = nullptr;
    const ProcedureInput* y = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "vector") continue;
        if (in.symbol == "x") x = &in;
        else if (in.symbol == "y") y = &in;
        else return;
    }
    if (!x || !y) return;
    const auto px = s.placed.find(x->symbol), py = s.placed.find(y->symbol);
    if (px == s.placed.end() || py == s.placed.end() || !px->second.is_json() || !py->second.is_json()) return;
    WordSet response, predictors;
    for (const RegressionPhrase& p : regression_phrases(s)) {
        response.insert(p.response.begin(), p.response.end());
        predictors.insert(p.predictors.begin(), p.predictors.end());
    }
    if (response.empty() || predictors.empty()) return;
    const json::Value xv = px->second.as_json(), yv = py->second.as_json();
    const auto ax = written_at(s, xv), ay = written_at(s, yv);
    if (!ax || !ay) return;
    // +1 led up to by the response's words alone, -1 by the predictor's, 0 neither or both.
    auto side = [&](std::size_t at) {
        const WordSet w = words_before(s, at);
        const bool r = meets(w, response), p = meets(w, predictors);
        return r == p ? 0 : (r ? 1 : -1);
    };
    // Only both lists told, one each way, settle it: the words before the
    // first list may describe both ("charge (%) was read at hours 0, 1, ...").
    const int sx = side(*ax), sy = side(*ay);
    if (sx == 0 || sy == 0 || sx == sy) return;
    if (sx == 1) {
        const auto wx = s.written.find(x->symbol), wy = s.written.find(y->symbol);
        std::optional<json::Value> written_x, written_y;
        if (wx != s.written.end()) written_x = wx->second;
        if (wy != s.written.end()) written_y = wy->second;
        const Evidence ex = s.standing_of(x->symbol), ey = s.standing_of(y->symbol);
        s.place(x->symbol, InputValue::of_json(yv), written_y, {}, std::max(ex, ey));
        s.place(y->symbol, InputValue::of_json(xv), written_x, {}, std::max(ex, ey));
    }
    // Both lists told by the words: the order left in doubt is no longer.
    std::erase(s.reading.doubts, std::string("which list is which is not clear from the words before them"));
}

namespace {

// Two placed lists trade places, each keeping how it was written.
void swap_placed_lists(ReadState& s, const json::Value& xv, const json::Value& yv) {
    const auto wx = s.written.find("x"), wy = s.written.find("y");
    std::optional<json::Value> written_x, written_y;
    if (wx != s.written.end()) written_x = wx->second;
    if (wy != s.written.end()) written_y = wy->second;
    const Evidence ex = s.standing_of("x"), ey = s.standing_of("y");
    s.place("x", InputValue::of_json(yv), written_y, {}, std::max(ex, ey));
    s.place("y", InputValue::of_json(xv), written_x, {}, std::max(ex, ey));
}

// The word and the capital letter or small number that name the list
// written at `at` ("judge B:", "rater 2 ="), the letter or number as a place
// (letters after numbers); none when the list is not so named.
std::optional<std::pair<std::string, int>> lettered_name(const ReadState& s, std::size_t at) {
    std::size_t k = at;
    if (k > 0 && (s.tokens[k - 1].text == ":" || s.tokens[k - 1].text == "=")) --k;
    if (k < 2 || !is_word(s.tokens[k - 2])) return std::nullopt;
    const std::string noun = normalize_word(s.tokens[k - 2].lower);
    const QuestionToken& t = s.tokens[k - 1];
    if (t.kind == QuestionTokenKind::Number && t.value >= 1 && t.value <= 9 && t.value == std::trunc(t.value))
        return std::pair{noun, static_cast<int>(t.value)};
    if (is_word(t) && t.text.size() == 1 && t.text[0] >= 'A' && t.text[0] <= 'Z')
        return std::pair{noun, 100 + (t.text[0] - 'A')};
    return std::nullopt;
}

// The placed lists of a measure of association, with where each is written.
struct AssociationLists {
    json::Value x, y;
    std::size_t x_at = 0, y_at = 0;
};

std::optional<AssociationLists> association_lists(const ReadState& s) {
    if (!s.model.pack.lexicon.within("association_names", lower_text(s.procedure.name))) return std::nullopt;
    const auto px = s.placed.find("x"), py = s.placed.find("y");
    if (px == s.placed.end() || py == s.placed.end() || !px->second.is_json() || !py->second.is_json()) return std::nullopt;
    AssociationLists out{px->second.as_json(), py->second.as_json()};
    const auto ax = written_at(s, out.x), ay = written_at(s, out.y);
    if (!ax || !ay) return std::nullopt;
    out.x_at = *ax;
    out.y_at = *ay;
    return out;
}

}  // namespace

// "Judge B: 5, 8, ...; Judge A: 4, 7, ...", "rater 2: ...; rater 1: ...":
// of a measure of association, two lists named by one word, each with a
// capital letter or small number of its own, are the variables in that
// letter's or number's order, whichever is written first.
void settle_lettered_lists(ReadState& s) {
    const auto lists = association_lists(s);
    if (!lists) return;
    const auto nx = lettered_name(s, lists->x_at), ny = lettered_name(s, lists->y_at);
    if (!nx || !ny || nx->first != ny->first || (nx->second >= 100) != (ny->second >= 100) || nx->second <= ny->second)
        return;
    swap_placed_lists(s, lists->x, lists->y);
}

// "my friend ranked them 2, 1, 4, ... and I ranked them 1, 2, 3, ...",
// "hers: ...; mine: ...": of a measure of association between the asker's
// own values and someone else's, the asker's are the first variable. A
// list is the asker's when the words leading up to it say "I", "my",
// "mine" and name nobody else; the other's when they name another person
// ("my friend", "her", "the coach's"). Only one list each way settles it.
void settle_own_list_first(ReadState& s) {
    const auto lists = association_lists(s);
    if (!lists) return;
    const Lexicon& lex = s.model.pack.lexicon;
    // +1 the asker's own, -1 another person's, 0 neither.
    auto owner = [&](std::size_t at) {
        bool own = false, other = false;
        for (std::size_t k = at, steps = 0; k > 0 && steps < 10; --k, ++steps) {
            const QuestionToken& t = s.tokens[k - 1];
            // "my sister ranked six films 3, 1, ...": a number outside the lists is part of the words.
            if ((t.kind == QuestionTokenKind::Number && s.used[k - 1]) || t.kind == QuestionTokenKind::List ||
                sentence_end(t))
                break;
            if (!is_word(t)) continue;
            std::string w = without_apostrophes(t.lower);
            if (w.size() > 1 && w.ends_with("s") && lex.has("other_person_words", w.substr(0, w.size() - 1))) other = true;
            if (lex.has("other_person_words", w)) other = true;
            if (lex.has("first_person_words", w)) own = true;
        }
        return other ? -1 : (own ? 1 : 0);
    };
    if (owner(lists->x_at) != -1 || owner(lists->y_at) != 1) return;
    swap_placed_lists(s, lists->x, lists->y);
}

}  // namespace reader

}  // namespace qv
