#include "ask/tables_in_words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "ask/readings.h"
#include "search/tokens.h"

namespace qv {

namespace {

using TK = QuestionTokenKind;

bool is_text(const QuestionToken& t, std::string_view s) { return t.kind == TK::Symbol && t.text == s; }

bool is_quote(const QuestionToken& t) {
    return t.kind == TK::Symbol &&
           (t.text == "'" || t.text == "\"" || t.text == "\u2018" || t.text == "\u2019" || t.text == "\u201c" ||
            t.text == "\u201d" || t.text == "-");
}

// Marks that end a row: the next row may follow.
bool is_row_break(const QuestionToken& t) {
    return is_text(t, ";") || is_text(t, ".") || is_text(t, "/") || is_text(t, "|");
}

struct Cell {
    std::size_t at = 0;                 // the number token
    double value = 0.0;
    std::vector<std::string> words;     // the words written after it
};

struct Row {
    std::vector<Cell> cells;
    bool id_glued = false;  // the first cell follows the label's words directly: it may number the row
    std::vector<std::size_t> label_tokens;
    bool marked = false;  // the label ends in a colon or a dash ("men:", "18-34:", "flats –")
};

constexpr std::array<std::string_view, 10> kOrdinals = {"first",  "second",  "third", "fourth", "fifth",
                                                        "sixth", "seventh", "eighth", "ninth", "tenth"};

bool is_ordinal(std::string_view w) { return std::find(kOrdinals.begin(), kOrdinals.end(), w) != kOrdinals.end(); }

// A label's naming word: its first word that is neither a stop word, an
// ordinal, an id ("S1", "A") nor a verb of giving ("gave", "scored").
std::string head_of(Tokens tokens, const std::vector<std::size_t>& label) {
    for (std::size_t i : label) {
        const QuestionToken& t = tokens[i];
        if (t.kind != TK::Word) continue;
        const std::string w = without_apostrophes(t.lower);
        if (char_count(w) < 2 || is_stop_word(w) || is_ordinal(w)) continue;
        if (std::any_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        return normalize_word(w);
    }
    return "";
}

// "judge 1 7 5 6 judge 2 8 6 7": a word and a whole number after it that
// carry on a numbering said earlier in the question ("judge 1") label the
// next row, even with no mark between the rows. A verb may stand before
// the cells ("judge 2 gave 8 6 7").
bool numbers_next_row(Tokens tokens, std::size_t j) {
    if (j + 2 >= tokens.size() || tokens[j].kind != TK::Word || tokens[j + 1].kind != TK::Number) return false;
    const bool verb_between = j + 3 < tokens.size() && tokens[j + 2].kind == TK::Word &&
                              tokens[j + 2].lower != tokens[j].lower && tokens[j + 3].kind == TK::Number;
    if (tokens[j + 2].kind != TK::Number && !verb_between) return false;
    const double v = tokens[j + 1].value;
    if (!(v >= 2.0 && v <= 99.0) || v != std::trunc(v)) return false;
    // Every number from 1 up to this one after the same word before it.
    double want = 1.0;
    for (std::size_t k = 0; k + 1 < j && want < v; ++k) {
        if (tokens[k].kind != TK::Word || tokens[k].lower != tokens[j].lower) continue;
        // "judge one 7 5 6 judge 2 ...": the first label's number may stay a word.
        const QuestionToken& id = tokens[k + 1];
        if ((id.kind == TK::Number && id.value == want) ||
            (want == 1.0 && id.kind == TK::Word && number_word_value(id.lower) == 1.0))
            want += 1.0;
    }
    return want == v;
}

// "person one 3 4 3 person 2 5 5 4 ...": the first row's number said as a
// word stays in its label, while the later rows' numbers start their cells;
// those numbers go, so that every row keeps its values alone.
// "subject one scored 5 7 6 subject 2 4 6 5": a verb of giving may stand
// between the first row's number word and its cells.
void drop_ids_after_worded_one(Tokens tokens, std::size_t start, std::vector<Row>& rows) {
    if (rows.size() < 2 || start < 2) return;
    std::size_t one = start - 1;
    if (tokens[one].kind == TK::Word && number_word_value(tokens[one].lower) != 1.0 && one >= 2) --one;
    if (tokens[one].kind != TK::Word || tokens[one - 1].kind != TK::Word || number_word_value(tokens[one].lower) != 1.0)
        return;
    const std::string& label = tokens[one - 1].lower;
    const std::size_t width = rows[0].cells.size();
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Row& row = rows[r];
        if (!row.id_glued || row.cells.size() != width + 1 || row.cells[0].value != static_cast<double>(r + 1) ||
            row.label_tokens.empty() || tokens[row.label_tokens.back()].lower != label)
            return;
    }
    for (std::size_t r = 1; r < rows.size(); ++r) rows[r].cells.erase(rows[r].cells.begin());
}

// The words of a row's label that say what its rows are, less ordinals,
// numbers and ids: "judge gave" of "first judge gave" and of "second judge gave".
std::vector<std::string> label_key(Tokens tokens, const std::vector<std::size_t>& label) {
    std::vector<std::string> key;
    for (std::size_t i : label) {
        const QuestionToken& t = tokens[i];
        if (t.kind != TK::Word) continue;
        const std::string w = without_apostrophes(t.lower);
        if (char_count(w) < 2 || is_ordinal(w) || number_word_value(w)) continue;
        key.push_back(normalize_word(w));
    }
    return key;
}

// "... 7 8 6 second judge gave 6 6 5": with no mark between rows said aloud,
// the words at j up to the next number open a row when they say again the
// last words of the first row's label (row_key), all but its ordinal or
// number; one of them says more than a stop word does.
bool opens_row_said_again(Tokens tokens, const std::vector<bool>& used, std::size_t j, const std::vector<std::string>& row_key) {
    if (row_key.empty()) return false;
    std::vector<std::size_t> words;
    std::size_t k = j;
    while (k < tokens.size() && k < j + 5 && !used[k] && tokens[k].kind == TK::Word) words.push_back(k++);
    if (words.empty() || k >= tokens.size() || used[k] || tokens[k].kind != TK::Number) return false;
    // The ordinal or number that tells the rows apart is said.
    if (!std::any_of(words.begin(), words.end(), [&](std::size_t w) {
            return is_ordinal(tokens[w].lower) || number_word_value(tokens[w].lower).has_value();
        }))
        return false;
    const std::vector<std::string> key = label_key(tokens, words);
    if (key.empty() || key.size() > row_key.size()) return false;
    if (!std::equal(key.rbegin(), key.rend(), row_key.rbegin())) return false;
    return std::any_of(key.begin(), key.end(), [](const std::string& w) { return !is_stop_word(w); });
}

// The cell that starts at number token i: the number and the words after it.
// row_key: the words of the first row's label, whose saying again opens the next row.
std::size_t read_cell(Tokens tokens, const std::vector<bool>& used, std::size_t i, Cell& cell,
                      const std::vector<std::string>& row_key) {
    const std::size_t n = tokens.size();
    cell.at = i;
    cell.value = tokens[i].value;
    std::size_t j = i + 1;
    while (j < n && j - i <= 8) {
        const QuestionToken& t = tokens[j];
        if (used[j]) break;
        if (t.kind == TK::Word) {
            // "1 caught it and 14 did not": "and" before a number joins cells.
            if (t.lower == "and" && (j + 1 >= n || tokens[j + 1].kind == TK::Number)) break;
            // "10 row2: 9, 3": a word before a colon and a number labels the next row.
            if (j + 2 < n && is_text(tokens[j + 1], ":") && tokens[j + 2].kind == TK::Number) break;
            if (j + 3 < n && tokens[j + 1].kind == TK::Number && is_text(tokens[j + 2], ":") &&
                tokens[j + 3].kind == TK::Number)
                break;
            if (numbers_next_row(tokens, j) || opens_row_said_again(tokens, used, j, row_key)) break;
            // "... 9 6 8 and rater 4 scored ...": "and" before the last row.
            if (t.lower == "and" && (numbers_next_row(tokens, j + 1) || opens_row_said_again(tokens, used, j + 1, row_key)))
                break;
            cell.words.push_back(normalize_word(without_apostrophes(t.lower)));
            ++j;
            continue;
        }
        if (is_quote(t)) { ++j; continue; }
        // "row 1 (yes before) 12, 7": a few words in brackets after a row's
        // number describe the row; they are passed over, not read as a cell's.
        if (is_text(t, "(") && cell.words.empty()) {
            std::size_t k = j + 1;
            while (k < n && k <= j + 5 && !used[k] && tokens[k].kind == TK::Word) ++k;
            if (k > j + 1 && k < n && !used[k] && is_text(tokens[k], ")") && k + 1 < n &&
                tokens[k + 1].kind == TK::Number) {
                j = k + 1;
                break;
            }
        }
        break;
    }
    return j;
}

// The label of a row that starts at token i (after a break): tokens up to a
// colon close by, or else the words before the first number.
std::optional<std::size_t> read_label(Tokens tokens, const std::vector<bool>& used, std::size_t i, Row& row) {
    const std::size_t n = tokens.size();
    for (std::size_t j = i; j < n && j < i + 6; ++j) {
        if (used[j]) break;
        const QuestionToken& t = tokens[j];
        // "flats – 70 recycle, 50 don't": a dash after a label's word marks it as a colon does.
        const bool dash = is_text(t, "-") && t.space_before && j > i && tokens[j - 1].kind == TK::Word &&
                          j + 1 < n && tokens[j + 1].space_before;
        if (is_text(t, ":") || is_text(t, "=") || dash) {
            if (j + 1 < n && tokens[j + 1].kind == TK::Number && j > i) {
                for (std::size_t k = i; k < j; ++k) row.label_tokens.push_back(k);
                row.label_tokens.push_back(j);
                row.marked = true;
                return j + 1;
            }
            break;
        }
        // "55+: 70, 30", "18–34: 45, 55": an open or a dashed range of ages labels a row.
        if (t.kind == TK::Symbol && !is_text(t, "-") && !is_text(t, "+")) break;
    }
    std::size_t j = i;
    while (j < n && j < i + 5 && !used[j] && tokens[j].kind == TK::Word) row.label_tokens.push_back(j++);
    if (j >= n || used[j] || tokens[j].kind != TK::Number) return std::nullopt;
    row.id_glued = j > i;
    return j;
}

// The cells of one row from its first number; returns where the row stops.
std::size_t read_row(Tokens tokens, const std::vector<bool>& used, std::size_t i, Row& row,
                     const std::vector<std::string>& row_key = {}) {
    const std::size_t n = tokens.size();
    std::size_t j = i;
    while (j < n && !used[j] && tokens[j].kind == TK::Number && row.cells.size() < 40) {
        Cell c;
        j = read_cell(tokens, used, j, c, row_key);
        row.cells.push_back(std::move(c));
        if (j >= n || used[j]) break;
        const QuestionToken& t = tokens[j];
        if (t.kind == TK::Number) continue;  // "5 6 4 7 5"
        std::size_t k = j;
        if (is_text(t, ",")) ++k;
        if (k < n && !used[k] && tokens[k].kind == TK::Word && tokens[k].lower == "and") ++k;
        if (k > j && k < n && !used[k] && tokens[k].kind == TK::Number) { j = k; continue; }
        break;
    }
    return j;
}

bool all_words_empty(const std::vector<Row>& rows, std::size_t col) {
    return std::all_of(rows.begin(), rows.end(), [&](const Row& r) { return r.cells[col].words.empty(); });
}

// A row's cell words less the words every cell of the row says ("said").
std::vector<std::vector<std::string>> distinct_cell_words(const Row& row) {
    std::vector<std::vector<std::string>> out;
    for (const Cell& c : row.cells) {
        std::vector<std::string> ws;
        for (std::size_t k = 0; k < c.words.size(); ++k) {
            const std::string& w = c.words[k];
            // "45 for A, 55 for B": a letter that ends a cell's words names its column.
            const bool letter_id = k + 1 == c.words.size() && char_count(w) == 1;
            if (is_stop_word(w) && w != "not" && w != "no" && !letter_id) continue;
            const bool everywhere = row.cells.size() > 1 && std::all_of(row.cells.begin(), row.cells.end(), [&](const Cell& o) {
                return std::find(o.words.begin(), o.words.end(), w) != o.words.end();
            });
            if (!everywhere) ws.push_back(w);
        }
        out.push_back(std::move(ws));
    }
    return out;
}

bool share_word(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return std::any_of(a.begin(), a.end(), [&](const std::string& w) { return std::find(b.begin(), b.end(), w) != b.end(); });
}

bool whole_count(double x) { return x >= 0.0 && x == std::floor(x) && x < 1e12; }

// Drops the columns that are not values, then checks that every row has the
// same width and every column the same words.
bool settle(std::vector<Row>& rows) {
    if (rows.size() < 2) return false;
    const std::size_t width = rows[0].cells.size();
    if (width < 2) return false;
    for (const Row& r : rows)
        if (r.cells.size() != width) return false;
    // A last cell's words in the last row run into the question's next words.
    Row& last = rows.back();
    const std::size_t lc = width - 1;
    const bool others_bare = std::all_of(rows.begin(), rows.end() - 1, [&](const Row& r) { return r.cells[lc].words.empty(); });
    if (others_bare) last.cells[lc].words.clear();

    // "Patient 1 gave 4, 6, 5; patient 2 gave ...": the first column numbers the rows.
    bool numbers_rows = std::all_of(rows.begin(), rows.end(), [](const Row& r) { return r.id_glued; });
    for (std::size_t r = 0; r < rows.size() && numbers_rows; ++r)
        if (rows[r].cells[0].value != static_cast<double>(r + 1)) numbers_rows = false;
    if (numbers_rows) {
        for (Row& r : rows) r.cells.erase(r.cells.begin());
        if (rows[0].cells.size() < 2) return false;
    }

    const std::size_t w = rows[0].cells.size();
    std::vector<bool> worded(w);
    for (std::size_t c = 0; c < w; ++c) worded[c] = !all_words_empty(rows, c);
    const bool any_worded = std::find(worded.begin(), worded.end(), true) != worded.end();
    if (!any_worded) return true;
    // "under 35: 120 Party A, 95 Party B, 40 other; 35 to 60: 140, 150, 35":
    // the first row names the columns, the later rows give bare counts in the
    // same order.
    const bool named_first_only =
        std::all_of(rows.begin(), rows.end(), [](const Row& r) { return r.marked; }) &&
        std::all_of(rows[0].cells.begin(), rows[0].cells.end(), [](const Cell& c) { return c.words.size() <= 3; }) &&
        std::all_of(rows[0].cells.begin(), rows[0].cells.end(), [](const Cell& c) { return !c.words.empty(); }) &&
        std::all_of(rows.begin() + 1, rows.end(), [](const Row& r) {
            return std::all_of(r.cells.begin(), r.cells.end(), [](const Cell& c) { return c.words.empty(); });
        });
    // Cells named by words are counts, and every column is named.
    if (std::find(worded.begin(), worded.end(), false) != worded.end()) return false;
    for (const Row& r : rows)
        for (const Cell& c : r.cells)
            if (!whole_count(c.value)) return false;
    // "Of 40 cats, 12 were vaccinated and 28 were not": the size of each group.
    if (w >= 3) {
        for (std::size_t c = 0; c < w; ++c) {
            const bool total = std::all_of(rows.begin(), rows.end(), [&](const Row& r) {
                double others = 0.0;
                for (std::size_t k = 0; k < w; ++k)
                    if (k != c) others += r.cells[k].value;
                return r.cells[c].value == others;
            });
            if (total) {
                for (Row& r : rows) r.cells.erase(r.cells.begin() + static_cast<std::ptrdiff_t>(c));
                break;
            }
        }
    }
    std::vector<std::vector<std::vector<std::string>>> words;
    for (const Row& r : rows) words.push_back(distinct_cell_words(r));
    const std::size_t kept = rows[0].cells.size();
    // "7 got better and 2 not got better, ... 3 got better and 8 not": in
    // rows of two cells, one of them negated, a later row may leave out the
    // words its cells share; their columns are matched on all their words.
    const bool yes_no = kept == 2 && std::all_of(rows.begin(), rows.end(), [](const Row& r) {
        auto negated = [](const Cell& c) {
            return std::find(c.words.begin(), c.words.end(), "not") != c.words.end() ||
                   std::find(c.words.begin(), c.words.end(), "no") != c.words.end();
        };
        return r.cells.size() == 2 && negated(r.cells[0]) != negated(r.cells[1]);
    });
    auto said = [](const Cell& c) {
        std::vector<std::string> ws;
        for (const std::string& w : c.words)
            if (!is_stop_word(w) || w == "not" || w == "no") ws.push_back(w);
        return ws;
    };
    for (std::size_t c = 0; c < kept && !named_first_only; ++c)
        for (std::size_t r = 1; r < rows.size(); ++r)
            if (!share_word(words[0][c], words[r][c]) &&
                !(yes_no && share_word(said(rows[0].cells[c]), said(rows[r].cells[c]))))
                return false;
    if (named_first_only)
        for (std::size_t c = 0; c < kept; ++c)
            if (words[0][c].empty()) return false;
    // Each column's words name it apart from the others.
    for (std::size_t a = 0; a < kept; ++a)
        for (std::size_t b = a + 1; b < kept; ++b)
            if (words[0][a] == words[0][b]) return false;
    return true;
}

// "Out of 6 treated mice, 5 survived; out of 8 control mice, 2 survived":
// a first column stated after "of" or "among" in every row holds each
// group's total, not a count beside the others.
bool totals_lead(Tokens tokens, const std::vector<Row>& rows) {
    return std::all_of(rows.begin(), rows.end(), [&](const Row& r) {
        if (r.cells.size() != 2 || r.cells[0].words.empty() || r.cells[0].value < r.cells[1].value) return false;
        std::size_t k = r.cells[0].at;
        if (k > 0 && tokens[k - 1].kind == TK::Word && tokens[k - 1].lower == "the") --k;
        if (k == 0 || tokens[k - 1].kind != TK::Word) return false;
        const std::string& w = tokens[k - 1].lower;
        return w == "of" || w == "among" || w == "amongst";
    });
}

// "5 smokers have the disease and 4 smokers do not, 1 non-smoker has the
// disease and 12 non-smokers do not": one run of cells parted by a comma
// into groups of the same width, each cell of a later group saying again
// what the first group's cell in its place says, is a table of those rows.
void split_echoed_row(Tokens tokens, std::vector<Row>& rows) {
    if (rows.size() != 1) return;
    const Row whole = rows[0];
    const std::size_t n = whole.cells.size();
    for (std::size_t w = 2; w * 2 <= n; ++w) {
        if (n % w != 0) continue;
        std::vector<Row> parts(n / w);
        for (std::size_t c = 0; c < n; ++c) parts[c / w].cells.push_back(whole.cells[c]);
        bool echoed = true;
        const auto first = distinct_cell_words(parts[0]);
        for (std::size_t r = 1; r < parts.size() && echoed; ++r) {
            const std::size_t at = parts[r].cells[0].at;
            echoed = at > 0 && is_text(tokens[at - 1], ",");
            const auto words = distinct_cell_words(parts[r]);
            for (std::size_t c = 0; c < w && echoed; ++c) echoed = !first[c].empty() && share_word(first[c], words[c]);
        }
        if (!echoed) continue;
        parts[0].label_tokens = whole.label_tokens;
        parts[0].id_glued = whole.id_glued;
        rows = std::move(parts);
        return;
    }
}

// "hour 1 5.1 5.3; hour 2 5.0 5.2; hour 3 ...": rows from "hour 2" on are
// the rest of the table numbered from 1, not a table of their own whose
// first column holds 2, 3, 4.
bool continues_numbered_rows(Tokens tokens, std::size_t start, const std::vector<Row>& rows) {
    if (rows.size() < 2 || start < 3 || tokens[start - 1].kind != TK::Word) return false;
    for (const Row& r : rows)
        if (!r.id_glued || r.cells.empty()) return false;
    const double first = rows[0].cells[0].value;
    if (!(first >= 2.0) || first != std::trunc(first)) return false;
    for (std::size_t r = 1; r < rows.size(); ++r)
        if (rows[r].cells[0].value != first + static_cast<double>(r)) return false;
    // The same label word with the number before, in the row just before.
    const std::string& label = tokens[start - 1].lower;
    for (std::size_t k = start - 1; k-- > 0 && start - k < 40;) {
        if (tokens[k].kind == TK::Word && tokens[k].lower == label &&
            ((tokens[k + 1].kind == TK::Number && tokens[k + 1].value == first - 1.0) ||
             (first == 2.0 && tokens[k + 1].kind == TK::Word && number_word_value(tokens[k + 1].lower) == 1.0)))
            return true;
    }
    return false;
}

}  // namespace

// "... row four 16 19 15 the 4 blocks are rows and the 3 columns ...": rows
// of bare numbers all as wide (the first may lack its row number), and a last row that goes on past that width
// once words follow its values, end that row at the width; the numbers after
// are the question's next words, left to their readers. Returns where the
// table ends.
std::size_t end_run_on_last_row(std::vector<Row>& rows, std::size_t end) {
    if (rows.size() < 3) return end;
    // The first row may be one cell short of the others: their row numbers.
    const std::size_t w = rows[rows.size() - 2].cells.size();
    auto bare = [](const Row& r, std::size_t upto) {
        for (std::size_t c = 0; c < upto && c < r.cells.size(); ++c)
            if (!r.cells[c].words.empty()) return false;
        return true;
    };
    if (!bare(rows[0], rows[0].cells.size()) || rows[0].cells.size() + 1 < w || rows[0].cells.size() > w) return end;
    for (std::size_t r = 1; r + 1 < rows.size(); ++r)
        if (rows[r].cells.size() != w || !bare(rows[r], w)) return end;
    Row& last = rows.back();
    if (w < 2 || last.cells.size() <= w || !bare(last, w - 1) || last.cells[w - 1].words.empty()) return end;
    const std::size_t cut = last.cells[w].at;
    last.cells.resize(w);
    last.cells[w - 1].words.clear();
    return cut;
}

std::optional<WordTable> find_word_table(Tokens tokens, const std::vector<bool>& used) {
    const std::size_t n = tokens.size();
    std::optional<WordTable> best;
    std::size_t best_cells = 0;
    for (std::size_t start = 0; start < n; ++start) {
        const QuestionToken& t = tokens[start];
        if (t.kind != TK::Number || used[start]) continue;
        if (start > 0) {
            const QuestionToken& p = tokens[start - 1];
            if (p.kind == TK::Number || is_text(p, ",") || (p.kind == TK::Word && p.lower == "and")) continue;
        }
        std::vector<Row> rows;
        Row first;
        // The first row's label: the words (and an id) before it, back to a mark.
        std::size_t b = start;
        if (b > 0 && (is_text(tokens[b - 1], ":") || is_text(tokens[b - 1], "="))) {
            --b;
            first.label_tokens.push_back(b);
            first.marked = b > 0 && (tokens[b - 1].kind == TK::Word || tokens[b - 1].kind == TK::Number || is_text(tokens[b - 1], "+"));
        } else if (b > 1 && is_text(tokens[b - 1], "-") && tokens[b - 1].space_before && t.space_before &&
                   tokens[b - 2].kind == TK::Word) {
            first.label_tokens.push_back(--b);
            first.marked = true;
        } else if (b > 0 && tokens[b - 1].kind == TK::Word) {
            first.id_glued = true;
        }
        // "18-34: 45 for A", "55+: 70": a range of ages may label the first row.
        const bool colon_label = !first.label_tokens.empty();
        while (b > 0 && start - b < 6 && !used[b - 1] &&
               (tokens[b - 1].kind == TK::Word || tokens[b - 1].kind == TK::Number ||
                (colon_label && b >= 2 && (is_text(tokens[b - 1], "-") || is_text(tokens[b - 1], "+")) &&
                 tokens[b - 2].kind == TK::Number)))
            first.label_tokens.push_back(--b);
        std::reverse(first.label_tokens.begin(), first.label_tokens.end());
        const std::vector<std::string> row_key = label_key(tokens, first.label_tokens);
        std::size_t j = read_row(tokens, used, start, first, row_key);
        rows.push_back(std::move(first));
        std::size_t last_sep = n;  // the mark before the last row
        while (j < n && !used[j] && rows.size() < 200) {
            const QuestionToken& sep = tokens[j];
            bool hard = is_row_break(sep);
            std::size_t next = j + 1;
            // "(5.1, 6.3), (4.8, 5.9)": each row in its own parentheses.
            if (is_text(sep, ")")) {
                if (next < n && !used[next] && is_text(tokens[next], ",")) ++next;
                if (next >= n || used[next] || !is_text(tokens[next], "(")) break;
                ++next;
                hard = true;
            }
            // "row1: 4, 10 row2: 9, 3": a label and its colon open the next row without a mark.
            if (!hard && numbers_next_row(tokens, j)) {
                next = j;
                hard = true;
            }
            if (!hard && opens_row_said_again(tokens, used, j, row_key)) {
                next = j;
                hard = true;
            }
            // "... and judge 4 gave 5 3 9": "and" before the last row said aloud.
            if (!hard && sep.kind == TK::Word && sep.lower == "and" && j + 1 < n && !used[j + 1] &&
                (numbers_next_row(tokens, j + 1) || opens_row_said_again(tokens, used, j + 1, row_key))) {
                next = j + 1;
                hard = true;
            }
            if (!hard && !is_text(sep, ",")) {
                Row probe;
                const auto at = read_label(tokens, used, j, probe);
                if (!at || probe.label_tokens.empty() || !is_text(tokens[*at - 1], ":")) break;
                next = j;
                hard = true;
            }
            Row row;
            const auto at = read_label(tokens, used, next, row);
            // After a comma a new row needs a label: "20 no, women 25 yes".
            if (!at || (!hard && row.label_tokens.empty())) break;
            const std::size_t end = read_row(tokens, used, *at, row, row_key);
            rows.push_back(std::move(row));
            last_sep = j;
            j = end;
        }
        // "41, 9 / 22, 28. the same 100 students ...": one number in the
        // sentence after rows of as many cells is no row; the table ends at its mark.
        if (rows.size() >= 3 && last_sep < n && is_text(tokens[last_sep], ".") && rows.back().cells.size() == 1 &&
            rows.front().cells.size() >= 2 &&
            std::all_of(rows.begin(), rows.end() - 1, [&](const Row& r) { return r.cells.size() == rows.front().cells.size(); })) {
            rows.pop_back();
            j = last_sep;
        }
        split_echoed_row(tokens, rows);
        j = end_run_on_last_row(rows, j);
        drop_ids_after_worded_one(tokens, start, rows);
        if (continues_numbered_rows(tokens, start, rows)) continue;
        if (!settle(rows)) continue;
        if (totals_lead(tokens, rows)) continue;
        // Words before the first row name it only when the other rows are named too;
        // otherwise they introduce the table ("the columns are three machines:").
        if (std::any_of(rows.begin() + 1, rows.end(), [](const Row& r) { return r.label_tokens.empty(); }))
            for (Row& r : rows) r.label_tokens.clear();
        std::size_t cells = 0;
        for (const Row& r : rows) cells += r.cells.size();
        if (cells <= best_cells) continue;
        WordTable table;
        table.first = start;
        for (const Row& r : rows) {
            std::vector<std::size_t> row;
            for (const Cell& c : r.cells) row.push_back(c.at);
            table.cells.push_back(std::move(row));
            table.heads.push_back(head_of(tokens, r.label_tokens));
            for (std::size_t k : r.label_tokens) table.tokens.push_back(k);
        }
        for (std::size_t k = start; k < j; ++k) table.tokens.push_back(k);
        std::sort(table.tokens.begin(), table.tokens.end());
        table.tokens.erase(std::unique(table.tokens.begin(), table.tokens.end()), table.tokens.end());
        best_cells = cells;
        best = std::move(table);
    }
    return best;
}

namespace {

// Words that name a summary statistic, not a category: "mean 72, sd 8" is no table of counts.
bool names_a_statistic(const std::string& w) {
    for (std::string_view x : {"mean", "average", "avg", "sd", "deviation", "variance", "median", "n", "size", "total",
                               "sum", "range", "se", "error", "min", "max", "minimum", "maximum", "df", "p"})
        if (w == x) return true;
    return false;
}

struct PrefixedRow {
    std::vector<std::size_t> label;
    std::vector<std::size_t> cells;
    std::vector<std::vector<std::string>> words;  // each cell's naming words; empty for a bare count
    std::size_t end = 0;
};

// One row from token i: a label up to a colon, then cells "words count"
// (or bare counts) apart by commas or "and", up to a row's end.
std::optional<PrefixedRow> read_prefixed_row(Tokens tokens, const std::vector<bool>& used, std::size_t i) {
    const std::size_t n = tokens.size();
    PrefixedRow row;
    std::size_t j = i;
    while (j < n && j < i + 6 && !used[j] && !is_text(tokens[j], ":") && !is_text(tokens[j], "=") &&
           !is_row_break(tokens[j]) && !is_text(tokens[j], ","))
        row.label.push_back(j++);
    if (row.label.empty() || j >= n || used[j] || !is_text(tokens[j], ":")) return std::nullopt;
    row.label.push_back(j++);
    while (j < n && !used[j]) {
        std::vector<std::string> ws;
        const std::size_t cell_start = j;
        while (j < n && !used[j] && tokens[j].kind == TK::Word && ws.size() < 4) {
            if (!(ws.empty() && tokens[j].lower == "and")) ws.push_back(normalize_word(without_apostrophes(tokens[j].lower)));
            ++j;
        }
        // Words after the last count run into the question's next words.
        if (!row.cells.empty() && j > cell_start && (j >= n || tokens[j].kind != TK::Number)) {
            j = cell_start;
            break;
        }
        if (j >= n || used[j] || tokens[j].kind != TK::Number || !whole_count(tokens[j].value)) return std::nullopt;
        if (j + 1 < n && is_text(tokens[j + 1], "%")) return std::nullopt;
        for (const std::string& w : ws)
            if (names_a_statistic(w)) return std::nullopt;
        row.cells.push_back(j);
        row.words.push_back(std::move(ws));
        ++j;
        if (j < n && !used[j] && is_text(tokens[j], ",")) ++j;
        if (j >= n || used[j] || is_row_break(tokens[j]) || is_text(tokens[j], "?") || is_text(tokens[j], "!")) break;
        // The next label after a comma starts the next row.
        std::size_t k = j;
        while (k < n && k < j + 6 && !used[k] && !is_text(tokens[k], ",") && !is_row_break(tokens[k]))
            if (is_text(tokens[k++], ":")) break;
        if (k > j && is_text(tokens[k - 1], ":")) break;
    }
    row.end = j;
    return row;
}

}  // namespace

std::optional<WordTable> find_prefixed_table(Tokens tokens, const std::vector<bool>& used) {
    const std::size_t n = tokens.size();
    for (std::size_t start = 0; start < n; ++start) {
        if (tokens[start].kind != TK::Word) continue;
        auto first = read_prefixed_row(tokens, used, start);
        if (!first || first->cells.size() < 2) continue;
        // The first row names every column, each apart from the others.
        const std::vector<std::vector<std::string>> head = first->words;
        bool named = true;
        for (std::size_t a = 0; a < head.size() && named; ++a) {
            named = !head[a].empty();
            for (std::size_t b = 0; b < a && named; ++b) named = head[a] != head[b];
        }
        if (!named) continue;
        std::vector<PrefixedRow> rows{std::move(*first)};
        std::size_t j = rows[0].end;
        while (j < n && !used[j]) {
            const std::size_t next = is_row_break(tokens[j]) || is_text(tokens[j], ",") ? j + 1 : j;
            auto row = read_prefixed_row(tokens, used, next);
            if (!row || row->cells.size() != head.size()) break;
            bool same = true;
            const bool bare = std::all_of(row->words.begin(), row->words.end(), [](const auto& w) { return w.empty(); });
            for (std::size_t c = 0; c < head.size() && same && !bare; ++c) same = row->words[c] == head[c];
            if (!same) break;
            j = row->end;
            rows.push_back(std::move(*row));
        }
        if (rows.size() < 2) continue;
        WordTable table;
        table.first = rows[0].label.front();
        for (const PrefixedRow& r : rows) {
            table.cells.push_back(r.cells);
            table.heads.push_back(head_of(tokens, r.label));
        }
        for (std::size_t k = table.first; k <= rows.back().cells.back(); ++k) table.tokens.push_back(k);
        return table;
    }
    return std::nullopt;
}

namespace {

bool is_assign(const QuestionToken& t) { return is_text(t, "=") || is_text(t, ":"); }

// A segment of the question between commas, semicolons and full stops, and
// the count it states: the number after its last "=" or ":", else a number
// that ends or starts it.
struct Segment {
    std::size_t from = 0, to = 0;
    std::optional<std::size_t> count;
    bool both = false;
    bool comma_end = false;  // a comma, not a stop, ends it
};

// Words that mark a concordant pair of answers: "both", "neither", a
// repeated answer ("yes-yes", "pos-pos") or "before and after" together.
bool concordant_at(Tokens tokens, std::size_t k, std::size_t to) {
    const QuestionToken& t = tokens[k];
    if (t.kind != TK::Word) return false;
    if (t.lower == "both" || t.lower == "neither") return true;
    // "never used it": no at both times.
    if (t.lower == "never") return true;
    for (const char mark : {'-', '/'}) {
        const std::size_t dash = t.lower.find(mark);
        if (dash != std::string::npos && dash > 0 && t.lower.compare(0, dash, t.lower, dash + 1) == 0) return true;
    }
    return t.lower == "before" && k + 2 < to && tokens[k + 1].lower == "and" && tokens[k + 2].lower == "after";
}

// Where the words of a segment start after a label's colon ("McNemar: in 16 ...").
std::size_t after_colon(Tokens tokens, std::size_t from, std::size_t to) {
    std::size_t start = from;
    for (std::size_t k = from; k < to; ++k)
        if (is_text(tokens[k], ":")) start = k + 1;
    return start;
}

// "called", "rated", "found", "judged": a verb of a verdict before its count
// ("both called 33 abnormal"), unlike a label's number ("kit 1 reactive").
bool verdict_verb(const QuestionToken& t) {
    if (t.kind != TK::Word) return false;
    static constexpr std::string_view kVerbs[] = {"found", "said", "gave", "read", "saw", "thought", "judged",
                                                  "called", "rated", "marked", "scored", "graded", "flagged", "classed"};
    return std::find(std::begin(kVerbs), std::end(kVerbs), t.lower) != std::end(kVerbs);
}

std::vector<Segment> segments(Tokens tokens, const std::vector<bool>& used) {
    std::vector<Segment> out;
    std::size_t from = 0;
    const std::size_t n = tokens.size();
    for (std::size_t i = 0; i <= n; ++i) {
        const bool end = i == n || is_text(tokens[i], ",") || is_text(tokens[i], ";") || is_text(tokens[i], ".") ||
                         is_text(tokens[i], "?") || is_text(tokens[i], "!");
        if (!end) continue;
        Segment g{from, i, std::nullopt, false, i < n && is_text(tokens[i], ",")};
        bool voided = false;
        std::size_t numbers = 0, sole = 0;
        for (std::size_t k = from; k < i; ++k) {
            if (used[k]) { g.count.reset(); voided = true; break; }
            if (concordant_at(tokens, k, i)) g.both = true;
            if (is_assign(tokens[k]) && k + 1 < i && tokens[k + 1].kind == TK::Number) g.count = k + 1;
            if (tokens[k].kind == TK::Number) ++numbers, sole = k;
        }
        if (!g.count && i > from) {
            if (tokens[i - 1].kind == TK::Number && (i - 1 == from || tokens[i - 2].kind == TK::Word)) g.count = i - 1;
            else if (tokens[from].kind == TK::Number && from + 1 < i && tokens[from + 1].kind == TK::Word) g.count = from;
            // "and in 49 neither did": a segment's only number, after its
            // leading little words ("and", "in") or a label's colon, in a statement.
            else if (!voided && numbers == 1 && sole > from && (i == n || !is_text(tokens[i], "?")) &&
                     std::all_of(tokens.begin() + static_cast<std::ptrdiff_t>(after_colon(tokens, from, sole)),
                                 tokens.begin() + static_cast<std::ptrdiff_t>(sole),
                                 [](const QuestionToken& t) { return t.kind == TK::Word && is_stop_word(t.lower); }))
                g.count = sole;
            // "both called 33 abnormal", "A alone rated 11 positive": a
            // segment's only number, before the one answer word that ends it.
            else if (!voided && numbers == 1 && sole >= from + 2 && sole + 2 == i && tokens[i - 1].kind == TK::Word &&
                     !is_stop_word(tokens[i - 1].lower) && verdict_verb(tokens[sole - 1]) &&
                     (i == n || !is_text(tokens[i], "?")))
                g.count = sole;
        }
        if (g.count && !whole_count(tokens[*g.count].value)) g.count.reset();
        out.push_back(g);
        from = i + 1;
    }
    return out;
}

// "Test A positive, B negative: 18": a cell's words may hold a comma, so a
// segment without a count runs on over commas to the count that ends it.
std::vector<Segment> cell_segments(const std::vector<Segment>& segs) {
    std::vector<Segment> out;
    std::optional<Segment> open;
    for (Segment g : segs) {
        if (open) {
            g.from = open->from;
            g.both = g.both || open->both;
        }
        if (!g.count && g.comma_end) {
            open = g;
            continue;
        }
        open.reset();
        out.push_back(g);
    }
    if (open) out.push_back(*open);
    return out;
}

// "(yes, yes) = 14", "correct / correct 12", "pass, pass: 18": a cell named
// by the same answer twice is a concordant pair, as "both" is; two answers
// that differ name a discordant one.
bool is_answer_word(std::string_view w) {
    static constexpr std::string_view kAnswers[] = {"yes",      "no",        "pass",     "fail",   "passed",
                                                    "failed",   "positive",  "negative", "pos",    "neg",
                                                    "correct",  "incorrect", "right",    "wrong",  "agree",
                                                    "disagree", "success",   "failure",  "improved", "not"};
    return std::find(std::begin(kAnswers), std::end(kAnswers), w) != std::end(kAnswers);
}

// The answer words of a segment, in order.
std::vector<std::string_view> segment_answers(Tokens tokens, const Segment& g) {
    std::vector<std::string_view> out;
    for (std::size_t k = g.from; k < g.to && k < tokens.size(); ++k)
        if (tokens[k].kind == TK::Word && is_answer_word(tokens[k].lower)) out.push_back(tokens[k].lower);
    return out;
}

void mark_repeated_answers(Tokens tokens, std::vector<Segment>& segs) {
    for (Segment& g : segs) {
        if (g.both) continue;
        const std::vector<std::string_view> answers = segment_answers(tokens, g);
        g.both = answers.size() == 2 && answers[0] == answers[1] && answers[0] != "not";
    }
}

// Which of the two concordant cells a discordant cell's first answer word
// is: 1 the first cell's ("yes both times"), 2 the last's, 0 neither or both.
int first_answer_side(Tokens tokens, const Segment& first, const Segment& last, const Segment& cell) {
    const std::vector<std::string_view> a = segment_answers(tokens, first), b = segment_answers(tokens, last),
                                        own = segment_answers(tokens, cell);
    auto has = [](const std::vector<std::string_view>& v, std::string_view w) { return std::find(v.begin(), v.end(), w) != v.end(); };
    if (own.empty()) return 0;
    const bool in_a = has(a, own.front()), in_b = has(b, own.front());
    return in_a == in_b ? 0 : (in_a ? 1 : 2);
}

// The row and column of a cell named by its indices: "n11", "O21", "f12"
// (written "n_11", "n₁₁" or "n_{11}" before). Nothing for another word.
std::optional<std::pair<int, int>> cell_indices(const QuestionToken& t, std::string& stem) {
    if (t.kind != TK::Word || t.text.size() < 3 || t.text.size() > 4) return std::nullopt;
    const std::size_t cut = t.text.size() - 2;
    for (std::size_t k = 0; k < cut; ++k)
        if (!std::isalpha(static_cast<unsigned char>(t.text[k]))) return std::nullopt;
    const char r = t.text[cut], c = t.text[cut + 1];
    if (r < '1' || r > '2' || c < '1' || c > '2') return std::nullopt;
    stem = t.text.substr(0, cut);
    return std::pair{r - '0', c - '0'};
}

// "n11 = 30, n12 = 20, n21 = 15, n22 = 35", in any order, each cell once
// under one stem: a 2 x 2 table of counts. A total stated as "n = 100" or
// "N = 100" that the cells sum to checks them and is taken with the table.
std::optional<WordTable> indexed_cells(Tokens tokens, const std::vector<bool>& used) {
    const std::size_t n = tokens.size();
    std::array<std::optional<std::size_t>, 4> at{};
    std::string stem;
    std::size_t first = n, last = 0;
    for (std::size_t i = 0; i + 2 < n; ++i) {
        std::string own;
        const auto rc = cell_indices(tokens[i], own);
        if (!rc || used[i] || !is_assign(tokens[i + 1]) || tokens[i + 2].kind != TK::Number || used[i + 2]) continue;
        if (!stem.empty() && own != stem) return std::nullopt;
        stem = own;
        std::optional<std::size_t>& cell = at[static_cast<std::size_t>((rc->first - 1) * 2 + (rc->second - 1))];
        if (cell || !whole_count(tokens[i + 2].value)) return std::nullopt;
        cell = i + 2;
        first = std::min(first, i);
        last = std::max(last, i + 3);
    }
    if (!std::all_of(at.begin(), at.end(), [](const auto& a) { return a.has_value(); })) return std::nullopt;
    WordTable t;
    t.cells = {{*at[0], *at[1]}, {*at[2], *at[3]}};
    t.first = first;
    for (std::size_t k = first; k < last; ++k) t.tokens.push_back(k);
    // "(+,−)", "(yes, no)": a cell's name in brackets after its count.
    for (std::size_t k = last; k < n && is_text(tokens[k], "("); ) {
        std::size_t close = k + 1;
        while (close < n && close < k + 8 && !is_text(tokens[close], ")")) ++close;
        if (close >= n || !is_text(tokens[close], ")")) break;
        for (; k <= close; ++k) t.tokens.push_back(k);
    }
    double sum = 0.0;
    for (const auto& a : at) sum += tokens[*a].value;
    for (std::size_t i = 0; i + 2 < n; ++i)
        if (tokens[i].kind == TK::Word && (tokens[i].lower == "n" || tokens[i].lower == "total") && is_assign(tokens[i + 1]) &&
            tokens[i + 2].kind == TK::Number && !used[i + 2] && tokens[i + 2].value == sum)
            for (std::size_t k = i; k <= i + 2; ++k) t.tokens.push_back(k);
    return t;
}

std::optional<std::pair<std::array<std::size_t, 4>, std::pair<std::size_t, std::size_t>>> four_cells_of(
    Tokens tokens, const std::vector<Segment>& segs, bool answered);

// "21 said yes both times 4 switched from yes to no 15 ...": with no marks,
// a clause runs from its count, followed by words, to the next number.
std::vector<Segment> count_led_segments(Tokens tokens, const std::vector<bool>& used) {
    std::vector<Segment> out;
    const std::size_t n = tokens.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (tokens[i].kind != TK::Number || used[i] || !whole_count(tokens[i].value) || tokens[i + 1].kind != TK::Word) continue;
        std::size_t j = i + 1;
        while (j < n && tokens[j].kind == TK::Word && !used[j]) ++j;
        Segment g{i, j, i, false, false};
        for (std::size_t k = i + 1; k < j; ++k) g.both = g.both || concordant_at(tokens, k, j);
        out.push_back(g);
        i = j - 1;
    }
    return out;
}

}  // namespace

std::optional<WordTable> find_four_cells(Tokens tokens, const std::vector<bool>& used) {
    const std::size_t n = tokens.size();
    auto table_of = [&](std::array<std::size_t, 4> at, std::size_t first, std::size_t last) {
        WordTable t;
        t.cells = {{at[0], at[1]}, {at[2], at[3]}};
        t.first = first;
        for (std::size_t k = first; k < last; ++k) t.tokens.push_back(k);
        return t;
    };
    // "a = 20, b = 15, c = 5, d = 60"
    for (std::size_t i = 0; i + 3 < n; ++i) {
        if (tokens[i].kind != TK::Word || tokens[i].lower != "a") continue;
        std::array<std::size_t, 4> at{};
        std::size_t k = i;
        std::size_t found = 0;
        for (const char* name : {"a", "b", "c", "d"}) {
            if (k + 2 >= n || used[k] || tokens[k].lower != name || !is_assign(tokens[k + 1]) ||
                tokens[k + 2].kind != TK::Number || used[k + 2])
                break;
            at[found++] = k + 2;
            k += 3;
            // "a = 18 (pass, pass)": the cell's name in brackets after its count.
            if (k < n && is_text(tokens[k], "(")) {
                std::size_t close = k + 1;
                while (close < n && close < k + 8 && !is_text(tokens[close], ")")) ++close;
                if (close < n && is_text(tokens[close], ")")) k = close + 1;
            }
            if (found < 4 && k < n && (is_text(tokens[k], ",") || is_text(tokens[k], ";") || tokens[k].lower == "and")) ++k;
        }
        if (found == 4) return table_of(at, i, at[3] + 1);
    }
    if (auto indexed = indexed_cells(tokens, used)) return indexed;
    // "both yes 8, yes then no 1, no then yes 7, both no 14"
    std::vector<Segment> segs = cell_segments(segments(tokens, used));
    mark_repeated_answers(tokens, segs);
    if (auto four = four_cells_of(tokens, segs, false)) return table_of(four->first, four->second.first, four->second.second);
    // Said aloud with no marks, each cell's count opens its clause.
    segs = count_led_segments(tokens, used);
    mark_repeated_answers(tokens, segs);
    if (auto four = four_cells_of(tokens, segs, true)) return table_of(four->first, four->second.first, four->second.second);
    return std::nullopt;
}

namespace {

// "both yes 8, ...": the four cells of the first run of four counted
// segments, concordant, discordant twice, concordant, and where they run.
// `answered`: each of the four names an answer.
std::optional<std::pair<std::array<std::size_t, 4>, std::pair<std::size_t, std::size_t>>> four_cells_of(
    Tokens tokens, const std::vector<Segment>& segs, bool answered) {
    for (std::size_t i = 0; i + 3 < segs.size(); ++i) {
        bool ok = true;
        for (std::size_t k = i; k < i + 4; ++k)
            ok = ok && segs[k].count.has_value() && (!answered || !segment_answers(tokens, segs[k]).empty());
        if (!ok || !segs[i].both || segs[i + 1].both || segs[i + 2].both || !segs[i + 3].both) continue;
        if (i + 4 < segs.size() && segs[i + 4].count) continue;  // a fifth count: no 2 x 2 table
        std::array<std::size_t, 4> at{*segs[i].count, *segs[i + 1].count, *segs[i + 2].count, *segs[i + 3].count};
        // "41 said yes both times, 27 said no before but yes after, 9 said yes
        // before but no after": a middle cell whose first answer is the last
        // cell's ("no") starts from the second row, so the middle two turn round.
        if (first_answer_side(tokens, segs[i], segs[i + 3], segs[i + 1]) == 2 &&
            first_answer_side(tokens, segs[i], segs[i + 3], segs[i + 2]) == 1)
            std::swap(at[1], at[2]);
        return std::make_pair(at, std::make_pair(segs[i].from, segs[i + 3].to));
    }
    return std::nullopt;
}

}  // namespace

namespace {

// The naming words after "one row per" or "one column per" in a meaning,
// up to the next comma ("block (subject)" gives block and subject).
std::vector<std::string> per_words(std::string_view meaning, std::string_view what) {
    std::vector<std::string> out;
    const std::string lower = lower_text(meaning);
    const std::string key = "one " + std::string(what) + " per ";
    const std::size_t at = lower.find(key);
    if (at == std::string::npos) return out;
    std::size_t end = lower.find(',', at);
    if (end == std::string::npos) end = lower.size();
    std::string phrase = lower.substr(at + key.size(), end - at - key.size());
    // "block (subject)" names the rows twice; "observation (subgroup size 2-10)" only explains.
    std::string aside;
    if (const std::size_t open = phrase.find('('); open != std::string::npos) {
        const std::size_t close = phrase.find(')', open);
        aside = phrase.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        phrase.erase(open);
    }
    out = content_words(phrase);
    if (const auto more = content_words(aside); more.size() == 1) out.push_back(more[0]);
    return out;
}

// Words people use for the units measured once per treatment or item (and
// the lexicon's pupils).
constexpr std::array<std::string_view, 21> kUnitWords = {
    "subject", "patient", "person",  "participant", "respondent", "pupil",  "taster",
    "judge",   "customer", "individual", "runner",  "animal",     "rater",     "player", "nurse",
    "employee", "emp",     "athlete",  "volunteer", "panelist",   "reviewer"};

bool in(const std::vector<std::string>& ws, std::string_view w) { return std::find(ws.begin(), ws.end(), w) != ws.end(); }

}  // namespace

TableWay table_way(const WordTable& table, std::string_view meaning, Tokens tokens, const Lexicon& words) {
    const std::vector<std::string> row_words = per_words(meaning, "row");
    const std::vector<std::string> col_words = per_words(meaning, "column");
    if (row_words.empty() || col_words.empty()) return TableWay::AsWritten;
    std::vector<std::string> heads;
    for (const std::string& h : table.heads)
        if (!h.empty() && !in(heads, h)) heads.push_back(h);
    if (heads.empty()) return TableWay::AsWritten;
    bool row_named = false, col_named = false;
    for (const std::string& h : heads) {
        if (h == "row" || in(row_words, h) || (!in(col_words, h) && (std::find(kUnitWords.begin(), kUnitWords.end(), h) != kUnitWords.end() || words.is_base("pupil", h))))
            row_named = true;
        if (h == "column" || in(col_words, h)) col_named = true;
    }
    if (row_named != col_named) return row_named ? TableWay::AsWritten : TableWay::Turned;
    if (row_named) return TableWay::Unclear;
    // A label of the user's own ("field", "school"): the question may say what
    // it is ("each field used as a block", "three schools as blocks").
    bool says_row = false, says_col = false;
    auto word = [&](std::size_t k) {
        return k < tokens.size() && tokens[k].kind == TK::Word ? normalize_word(without_apostrophes(tokens[k].lower))
                                                                : std::string();
    };
    // "classes" for the label "class", which the usual ending rules leave as it is.
    auto head_at = [&](std::size_t i) {
        const std::string w = word(i);
        if (w.empty()) return false;
        if (in(heads, w)) return true;
        return w.size() > 4 && w.ends_with("sse") && in(heads, w.substr(0, w.size() - 1));
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!head_at(i)) continue;
        // "blocks = days", "blocks: fields": the label named after the word for rows or columns.
        // A word the meaning gives both sides says neither, unless it is the side's own name.
        if (i >= 2 && (tokens[i - 1].text == "=" || tokens[i - 1].text == ":")) {
            const std::string named = word(i - 2);
            const bool row = in(row_words, named) && (named == "block" || !in(col_words, named));
            const bool col = in(col_words, named) && (named == "treatment" || !in(row_words, named));
            if (row != col) {
                (row ? says_row : says_col) = true;
                continue;
            }
        }
        // "each of five classes tried every app": the units that took every treatment are the blocks.
        std::size_t e = i;
        // "each of the", "each of five", "each of 5".
        if (e >= 2 && word(e - 2) == "of") e -= 2;
        else if (e >= 1 && word(e - 1) == "of") --e;
        if (e >= 1 && word(e - 1) == "each" && in(row_words, "block")) {
            bool every = false;
            for (std::size_t k = i + 1; k < tokens.size() && k <= i + 4 && tokens[k].kind == TK::Word; ++k)
                if (word(k) == "every" || word(k) == "all") every = true;
            if (every) { says_row = true; continue; }
        }
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 4; ++k) {
            if (tokens[k].kind != TK::Word) continue;
            const std::string w = normalize_word(without_apostrophes(tokens[k].lower));
            if (in(row_words, w)) says_row = true;
            if (in(col_words, w)) says_col = true;
        }
    }
    if (says_row != says_col) return says_row ? TableWay::AsWritten : TableWay::Turned;
    // Columns that are only repeated observations: any label names the rows.
    const bool plain_columns = std::all_of(col_words.begin(), col_words.end(), [](const std::string& w) {
        return w == "observation" || w == "measurement" || w == "value";
    });
    return plain_columns && !says_col ? TableWay::AsWritten : TableWay::Unclear;
}

std::vector<std::vector<std::size_t>> turned_table(const std::vector<std::vector<std::size_t>>& cells) {
    std::vector<std::vector<std::size_t>> out;
    if (cells.empty()) return out;
    for (std::size_t c = 0; c < cells[0].size(); ++c) {
        std::vector<std::size_t> col;
        for (const auto& row : cells) col.push_back(row[c]);
        out.push_back(std::move(col));
    }
    return out;
}

}  // namespace qv
