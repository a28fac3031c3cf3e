// Genotype figures: bars that change one gene at a time of the last genotype
// input, and a grid over the first gene of the first two.
#include "figures/genotype.h"

#include <cmath>

#include "figures/answer_figures.h"
#include "figures/charts.h"
#include "figures/texts.h"
#include "text/utf8.h"

namespace qv {

namespace {

// Turns texts of allele pairs into variants with one gene replaced, and solves the request again
// for each variant to fill the charts. The text is first split into pairs; inputs that yield pairs
// are collected, and the figures are drawn only when at least two such inputs list the same genes
// in the same order. Both charts use the same helpers to list three genotypes per gene and to
// rebuild the full text with one pair swapped. All new solves draw on the one shared budget, so
// the bars come first and the grid gets what is left. The genotype as entered is not solved again:
// its value comes from the answer already in the context.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
bool ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string user_genotype(const std::pair<char, char>& p) { return std::string{p.first, p.second}; }

}  // namespace

std::vector<std::pair<char, char>> genotype_pairs(std::string_view text) {
    const std::string_view t = utf8::trim(text);
    std::vector<std::pair<char, char>> pairs;
    // Sixteen letters make the limit of 8 genes. The even length lets the pair loop read t[i + 1]
    // without a bounds check.
    if (t.size() < 2 || t.size() > 16 || t.size() % 2 != 0) return pairs;
    for (char c : t)
        if (!ascii_letter(c)) return pairs;
    for (std::size_t i = 0; i < t.size(); i += 2) {
        // Earlier pairs may already be stored here, so an empty list is returned instead of the
        // partial one: "AaBc" gives nothing, not just the pair "Aa".
        if (lower(t[i]) != lower(t[i + 1])) return {};
        pairs.emplace_back(t[i], t[i + 1]);
    }
    return pairs;
}

std::vector<GenotypeInput> genotype_inputs(const PlanContext& ctx) {
    std::vector<GenotypeInput> out;
    for (const NamedInput& in : ctx.inputs) {
        const InputInfo* info = find_info(ctx.inputs_info, in.symbol);
        if (!info || info->type != "text") continue;
        std::optional<std::string> text = input_text(in.value);
        if (!text) continue;
        std::vector<std::pair<char, char>> pairs = genotype_pairs(*text);
        // Inputs without pairs are dropped here, so every entry in the result has at least one
        // gene, and callers can read pairs[0] without a check.
        if (pairs.empty()) continue;
        out.push_back(GenotypeInput{in.symbol, std::string(utf8::trim(*text)), std::move(pairs)});
    }
    return out;
}

std::string gene_letters(const std::vector<std::pair<char, char>>& pairs) {
    std::string out;
    // The first allele is enough, because both letters of a pair are the same apart from case.
    for (const auto& p : pairs) out += lower(p.first);
    return out;
}

// Exactly one label equals the pair as written, which the callers rely on to find the entered
// genotype. For 'a', 'A' the labels are "AA", "aA", "aa" and the middle one matches; for 'B', 'B'
// they are "BB", "Bb", "bb" and the first one matches.
std::array<std::string, 3> genotype_labels(char x, char y) {
    const char X = upper(x), l = lower(x);
    return {std::string{X, X}, x == y ? std::string{X, l} : std::string{x, y}, std::string{l, l}};
}

std::string genotype_with_gene(const std::vector<std::pair<char, char>>& pairs, std::size_t gene,
                               std::string_view replacement) {
    std::string out;
    // For the pairs of "AaBb", gene 1 and replacement "bb" the result is "Aabb". The replacement
    // goes in as given, with no check of its letters.
    for (std::size_t i = 0; i < pairs.size(); ++i) out += i == gene ? std::string(replacement) : user_genotype(pairs[i]);
    return out;
}

std::vector<FigureContent> genotype_figure(FigureBudget& budget, const PlanContext& ctx) {
    std::vector<FigureContent> figures;
    if (ctx.series.empty()) return figures;
    const SeriesRef& S = ctx.series.front();
    const std::vector<GenotypeInput> genotypes = genotype_inputs(ctx);
    if (genotypes.size() < 2) return figures;
    const std::string letters = gene_letters(genotypes.front().pairs);
    // Order counts as well as the set of genes: "AaBb" gives "ab" and "BbAa" gives "ba", so that
    // pair of inputs gets no figures.
    for (const GenotypeInput& g : genotypes)
        if (gene_letters(g.pairs) != letters) return figures;
    const auto own = series_is_number(ctx.values, S);
    const std::string L = series_label(ctx.values, S);
    const std::string Ls = strip_parenthetical(L);
    const std::string D = series_name(S);
    const std::string own_text = own.first ? sig4(own.second) : std::string();
    // Solves changed inputs and reads the first series from the new answer. It is empty both when
    // no answer comes back and when that series is not a number there, so callers treat the two
    // cases alike.
    auto value_at = [&](const std::vector<NamedInput>& inputs) -> std::optional<double> {
        std::optional<Answer> a = solve_within_budget(budget, inputs);
        if (!a) return std::nullopt;
        const auto v = series_is_number(answer_values(*budget.model, budget.key, *a), S);
        return v.first ? std::optional<double>(v.second) : std::nullopt;
    };

    // Bars over the last genotype input, one gene at a time.
    const GenotypeInput& G = genotypes.back();
    // Each gene has three bars, but the one for the entered genotype reuses the known answer,
    // which leaves two solves per gene. Two genes therefore need 4 solves left.
    if (budget_remaining(budget) >= 2 * G.pairs.size()) {
        std::vector<std::string> labels;
        BarSeries bars{"", {}};
        std::vector<std::size_t> highlighted;
        std::size_t found = 0;
        for (std::size_t i = 0; i < G.pairs.size(); ++i) {
            for (const std::string& genotype : genotype_labels(G.pairs[i].first, G.pairs[i].second)) {
                std::optional<double> v;
                if (genotype == user_genotype(G.pairs[i])) {
                    // The size of labels before the push below is the index that this bar is about
                    // to get.
                    highlighted.push_back(labels.size());
                    if (own.first) v = own.second;
                } else {
                    v = value_at(inputs_with_text(ctx.inputs, G.symbol, genotype_with_gene(G.pairs, i, genotype)));
                }
                labels.push_back(genotype);
                // A missing value is stored too, so that values and labels keep the same length
                // and the highlighted indices stay right for both.
                bars.values.push_back(v);
                found += v.has_value();
            }
        }
        if (found >= 2) {
            FigureContent f;
            f.body = bar_chart(labels, {bars}, highlighted, "Genotype of one gene of " + G.symbol, L, ctx.summary);
            f.title = shorten(capitalize_first(Ls), 50) + " for each genotype of each gene of " + G.symbol;
            f.caption = "Each bar: " + lowercase_initial(Ls) + " with one gene of " + G.symbol +
                        " changed to the genotype under it, every other gene and input as you entered them. "
                        "Highlighted: your " +
                        G.symbol + " = " + G.text + ", which gives " + D + " = " + own_text + ".";
            figures.push_back(std::move(f));
        }
    }

    // A grid over the first gene of the first two genotype inputs.
    if (budget_remaining(budget) < 8) return figures;
    const GenotypeInput& P1 = genotypes[0];
    const GenotypeInput& P2 = genotypes[1];
    const auto rows = genotype_labels(P1.pairs[0].first, P1.pairs[0].second);
    const auto cols = genotype_labels(P2.pairs[0].first, P2.pairs[0].second);
    // NAN marks a cell without a value; cells whose solve fails simply keep it.
    std::vector<std::vector<double>> grid(3, std::vector<double>(3, NAN));
    std::size_t finite = 0;
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c) {
            std::optional<double> v;
            // Only the cell where both labels match the entered pairs reuses the known answer. The
            // other 8 of the 9 cells each need a solve, hence the budget check of 8 above. With
            // "Aa" in both inputs this is the middle cell.
            if (rows[r] == user_genotype(P1.pairs[0]) && cols[c] == user_genotype(P2.pairs[0])) {
                if (own.first) v = own.second;
            } else {
                // The inner call replaces the first genotype and the outer call replaces the
                // second in that result, so both changes reach the solve together.
                v = value_at(inputs_with_text(inputs_with_text(ctx.inputs, P1.symbol, genotype_with_gene(P1.pairs, 0, rows[r])),
                                              P2.symbol, genotype_with_gene(P2.pairs, 0, cols[c])));
            }
            if (v) grid[r][c] = *v;
            finite += v && std::isfinite(*v);
        }
    // Fewer than 4 finite cells out of 9 give no grid, but the bars collected earlier are still
    // returned.
    if (finite < 4) return figures;
    std::vector<std::string> row_labels, col_labels;
    for (const std::string& g : rows) row_labels.push_back(P1.symbol + " " + g);
    for (const std::string& g : cols) col_labels.push_back(P2.symbol + " " + g);
    FigureContent f;
    f.body = heat_map_body(grid, row_labels, col_labels, ctx.summary);
    f.title = shorten(capitalize_first(Ls), 40) + " for every genotype of the first gene of " + P1.symbol + " and " +
              P2.symbol;
    f.caption = "Each cell: " + lowercase_initial(Ls) + " with the first gene of " + P1.symbol + " (row) and of " +
                P2.symbol + " (column) as labelled, every other gene and input as you entered them (your " +
                P1.symbol + " = " + P1.text + ", " + P2.symbol + " = " + P2.text + "; " + D + " = " + own_text + ").";
    figures.push_back(std::move(f));
    return figures;
}

}  // namespace qv
