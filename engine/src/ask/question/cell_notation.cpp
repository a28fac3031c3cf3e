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

}  // namespace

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
