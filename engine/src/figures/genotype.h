// Genotypes written as allele pairs, one pair per gene ("AaBb"): which text
// inputs are genotypes, the three genotypes of a gene, and a genotype with
// one gene changed. Pure; any thread.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/records.h"

namespace qv {

struct GenotypeInput {
    std::string symbol;
    std::string text;                         // trimmed
    std::vector<std::pair<char, char>> pairs;  // 1 to 8 genes, as written
};

// The request inputs, in order, declared "text" whose trimmed text is 2 to 16
// ASCII letters in pairs of one letter apart from case ("Aa", "BB"; not "Ab").
std::vector<GenotypeInput> genotype_inputs(const PlanContext& ctx);
// The text's allele pairs, or an empty list when it is not a genotype.
std::vector<std::pair<char, char>> genotype_pairs(std::string_view text);
// One lower-case letter per gene ("Aa", "bB" -> "ab").
std::string gene_letters(const std::vector<std::pair<char, char>>& pairs);
// "AA", the heterozygote as written ("Aa" for a homozygous pair), "aa".
std::array<std::string, 3> genotype_labels(char x, char y);
// Every pair as written, the one at `gene` replaced (none beyond the end).
std::string genotype_with_gene(const std::vector<std::pair<char, char>>& pairs, std::size_t gene,
                               std::string_view replacement);

}  // namespace qv
