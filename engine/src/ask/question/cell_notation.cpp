// Tables written cell by cell in index notation: "O11 = 20, O12 = 15, ...",
// "n_21 = 9", "O_{23} = 25" (the subscripts reach us as "O11", "n21", "O23").
#include "ask/question/cell_notation.h"

#include <map>

namespace qv::reader {

namespace {

// The letter and the row and column of a cell's name ("o12": 'o', 1, 2), when
// the word is one letter and two digits from 1 to 9.
struct CellName {
    char letter = 0;
    int row = 0, col = 0;
};

std::optional<CellName> cell_name(const QuestionToken& t) {
    const std::string& w = t.lower;
    if (t.kind != QuestionTokenKind::Word || w.size() != 3 || !(w[0] >= 'a' && w[0] <= 'z')) return std::nullopt;
    if (w[1] < '1' || w[1] > '9' || w[2] < '1' || w[2] > '9') return std::nullopt;
    return CellName{w[0], w[1] - '0', w[2] - '0'};
}

// The capability's one input that takes a table of counts.
const ProcedureInput* count_table_input(const ReadState& s) {
    const ProcedureInput* found = nullptr;
    for (const ProcedureInput& in : s.procedure.inputs) {
        if (in.type != "matrix" || !meaning_has(in, {"counts"})) continue;
        if (found) return nullptr;
        found = &in;
    }
    return found;
}

// The token of the count set to the cell letter at i ("a = 8", "a: 8",
// "cell a is 8"); none when the letter is not set to a whole count there.
std::optional<std::size_t> lettered_count(const ReadState& s, std::size_t i, char letter) {
    if (i + 2 >= s.n || s.tokens[i].kind != QuestionTokenKind::Word || s.tokens[i].lower.size() != 1 ||
        s.tokens[i].lower[0] != letter)
        return std::nullopt;
    const QuestionToken& mark = s.tokens[i + 1];
    // "A: 20, 30, 25" heads a row of a table; only "=" or "is" follow a capital.
    const bool set = mark.text == "=" || (mark.text == ":" && s.tokens[i].text == s.tokens[i].lower) || mark.lower == "is";
    if (!set || s.used[i + 2] || !whole_number_at(s, i + 2) || percent_mark(s, i + 2) > 0 || s.tokens[i + 2].value < 0)
        return std::nullopt;
    // "a = 20, 30": a list after the letter is no single cell.
    if (i + 4 < s.n && s.tokens[i + 3].text == "," && s.tokens[i + 4].kind == QuestionTokenKind::Number) return std::nullopt;
    return i + 2;
}

}  // namespace

// "a = 8, b = 12, c = 5 and d = 9", "cell a is 3, cell b is 10, ...", "a = 45,
// b = 55 in row 1; c = 60, d = 40 in row 2": the four cells of a 2 x 2 table
// named by the letters books give them, in order, with a few words between
// (a cell's labels, its row). A number between two cells other than a row's
// or column's own number (1 or 2 after a word) breaks the run.
bool read_lettered_cells(ReadState& s) {
    const ProcedureInput* table = count_table_input(s);
    if (!table || s.placed.contains(table->symbol)) return false;
    constexpr std::size_t kMostBetween = 10;
    for (std::size_t i = 0; i < s.n; ++i) {
        std::vector<std::size_t> at;
        std::size_t k = i;
        for (char letter : {'a', 'b', 'c', 'd'}) {
            std::optional<std::size_t> v;
            for (std::size_t j = k; j < s.n && j <= k + kMostBetween; ++j) {
                if ((v = lettered_count(s, j, letter))) break;
                if (letter == 'a') break;
                const QuestionToken& t = s.tokens[j];
                const bool index_number = t.kind == QuestionTokenKind::Number && (t.value == 1 || t.value == 2) && j > 0 &&
                                          is_word(s.tokens[j - 1]);
                if (t.kind != QuestionTokenKind::Word && t.kind != QuestionTokenKind::Symbol && !index_number) break;
            }
            if (!v) break;
            at.push_back(*v);
            k = *v + 1;
        }
        if (at.size() != 4) continue;
        // "..., d = 32, e = 7": a fifth lettered count makes no 2 x 2 table.
        for (std::size_t j = at[3] + 1; j < s.n && j <= at[3] + 3; ++j)
            if (lettered_count(s, j, 'e')) return false;
        return place_table(s, *table, {{at[0], at[1]}, {at[2], at[3]}}, at);
    }
    return false;
}

// Every cell of a grid of at least 2 x 2 must be written once, all under one
// letter, each set equal to a whole count; a gap, a repeat or a second letter
// ("p11 = 0.2" beside "n11 = 12") is no table and is left alone.
void read_indexed_cells(ReadState& s) {
    const ProcedureInput* table = count_table_input(s);
    if (!table || s.placed.contains(table->symbol)) return;
    std::map<std::pair<int, int>, std::size_t> cells;  // (row, column) -> the value's token
    char letter = 0;
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const auto c = cell_name(s.tokens[i]);
        if (!c || s.tokens[i + 1].text != "=") continue;
        if (!whole_number_at(s, i + 2) || percent_mark(s, i + 2) > 0 || s.tokens[i + 2].value < 0) return;
        if (letter && c->letter != letter) return;
        letter = c->letter;
        if (!cells.emplace(std::pair{c->row, c->col}, i + 2).second) return;
    }
    if (cells.size() < 4) return;
    int rows = 0, cols = 0;
    for (const auto& [rc, at] : cells) rows = std::max(rows, rc.first), cols = std::max(cols, rc.second);
    if (rows < 2 || cols < 2 || cells.size() != static_cast<std::size_t>(rows * cols)) return;
    if (meaning_has(*table, {"2 x 2"}) && (rows != 2 || cols != 2)) return;
    std::vector<std::vector<std::size_t>> grid(static_cast<std::size_t>(rows));
    std::vector<std::size_t> taken;
    for (const auto& [rc, at] : cells) {
        grid[static_cast<std::size_t>(rc.first - 1)].push_back(at);
        taken.push_back(at);
    }
    place_table(s, *table, grid, taken);
}

}  // namespace qv::reader
