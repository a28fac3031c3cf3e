// Sums stated in place of the data, as exam questions give them: "n = 25,
// Σx = 340, Σx² = 4820", "∑ y^2 = 29000", "sum x = 156".
#include "ask/question/stated_sums.h"

#include <cmath>
#include <map>

namespace qv::reader {

namespace {

// One stated sum: the letter summed, whether its squares are, and the token
// of its value.
struct StatedSum {
    char letter = 0;
    bool squared = false;
    std::size_t value = 0;
};

// The letter of a summed term ("x", "xi", "x_i", "xᵢ", "x²"), whether it is
// squared, or 0 when the text is no such term.
char summed_letter(std::string w, bool& squared) {
    if (w.ends_with("\u00b2")) w.resize(w.size() - 2), squared = true;
    if (w.ends_with("\u1d62")) w.resize(w.size() - 3);
    else if (w.ends_with("_i")) w.resize(w.size() - 2);
    else if (w.size() == 2 && w[1] == 'i') w.resize(1);
    if (w.size() != 1 || !(w[0] >= 'a' && w[0] <= 'z')) return 0;
    return w[0];
}

// A sum stated at i: "Σx = 340", "Σx² = 4820", "Σx_i^2 = 4820", "∑ x = 340",
// "Σ(x) = 4", "sum x^2 = 4820".
std::optional<StatedSum> stated_sum_at(const ReadState& s, std::size_t i) {
    const QuestionToken& t = s.tokens[i];
    std::string term;
    std::size_t k = i + 1;
    const std::string_view sigma = "\u03a3";
    if (is_word(t) && t.text.starts_with(sigma) && t.text.size() > sigma.size()) {
        term = t.lower.substr(std::string_view("\u03c3").size());
    } else if (t.text == "\u2211" || (is_word(t) && (t.text == sigma || t.lower == "sum"))) {
        const bool bracket = k + 2 < s.n && s.tokens[k].text == "(" && s.tokens[k + 2].text == ")";
        if (bracket) ++k;
        if (k >= s.n || !is_word(s.tokens[k])) return std::nullopt;
        term = s.tokens[k].lower;
        k += bracket ? 2 : 1;
    } else {
        return std::nullopt;
    }
    StatedSum sum;
    sum.letter = summed_letter(term, sum.squared);
    if (!sum.letter) return std::nullopt;
    if (!sum.squared && k + 1 < s.n && s.tokens[k].text == "^" && s.tokens[k + 1].text == "2") sum.squared = true, k += 2;
    if (k + 1 >= s.n || s.tokens[k].text != "=" || !free_number_at(s, k + 1)) return std::nullopt;
    sum.value = k + 1;
    return sum;
}

// The value of "n = 25" (or of the size named `size`), when stated once.
std::optional<double> stated_size(const ReadState& s, std::string_view size) {
    std::optional<double> found;
    for (std::size_t k = 0; k + 2 < s.n; ++k) {
        if (!word_at(s, k, size) || s.tokens[k + 1].text != "=" || s.tokens[k + 2].kind != QuestionTokenKind::Number) continue;
        if (found) return std::nullopt;
        found = s.tokens[k + 2].value;
    }
    return found;
}

const ProcedureInput* input_of(const ReadState& s, std::string_view symbol) {
    for (const ProcedureInput& in : s.procedure.inputs)
        if (in.symbol == symbol) return &in;
    return nullptr;
}

}  // namespace

void read_squared_deviations(ReadState& s);

// The sums of one letter are one sample's: its mean is Σx / n and, with Σx²,
// its standard deviation is √((Σx² − (Σx)²/n) / (n − 1)). One letter goes
// with n; two letters (x, y) with n1 and n2 (or nx and ny) in the order
// they are named. A capability that takes the data itself reads no sums.
void read_stated_sums(ReadState& s) {
    std::map<char, std::pair<std::optional<std::size_t>, std::optional<std::size_t>>> sums;  // plain, squared
    std::vector<char> order;
    for (std::size_t i = 0; i < s.n; ++i) {
        const auto sum = stated_sum_at(s, i);
        if (!sum) continue;
        auto& slot = sum->squared ? sums[sum->letter].second : sums[sum->letter].first;
        if (slot) return;  // a sum stated twice is not guessed between
        slot = sum->value;
        if (std::find(order.begin(), order.end(), sum->letter) == order.end()) order.push_back(sum->letter);
    }
    read_squared_deviations(s);
    if (order.empty() || order.size() > 2) return;
    for (std::size_t g = 0; g < order.size(); ++g) {
        const auto& [plain, squares] = sums[order[g]];
        if (!plain) continue;
        const std::string index = order.size() == 1 ? "" : std::to_string(g + 1);
        const ProcedureInput* mean = index.empty() ? input_of(s, "xbar") : input_of(s, "m" + index);
        const ProcedureInput* sd = input_of(s, "s" + index);
        if (!mean || s.placed.contains(mean->symbol)) continue;
        std::optional<double> n = stated_size(s, "n" + index);
        if (!n && !index.empty()) n = stated_size(s, std::string("n") + order[g]);
        if (!n && !index.empty()) n = stated_size(s, std::string("n_") + order[g]);
        if (!n || !(*n >= 1) || *n != std::trunc(*n)) continue;
        const double total = s.tokens[*plain].value;
        s.place(mean->symbol, InputValue::real(total / *n), std::nullopt, {}, Evidence::notation);
        s.used[*plain] = true;
        if (!squares || !sd || s.placed.contains(sd->symbol) || !(*n >= 2)) continue;
        const double var = (s.tokens[*squares].value - total * total / *n) / (*n - 1);
        if (!(var > 0)) {
            s.doubt("the sums stated give no positive variance");
            continue;
        }
        s.place(sd->symbol, InputValue::real(std::sqrt(var)), std::nullopt, {}, Evidence::notation);
        s.used[*squares] = true;
    }
}

// "s² = 11.56", "s1^2 = 4.84", "s₂² = 6.25": a sample variance written as the
// square of the standard deviation's letter gives that deviation, its root,
// to a capability that takes the deviation by that letter.
void read_squared_deviations(ReadState& s) {
    for (std::size_t i = 0; i + 2 < s.n; ++i) {
        const QuestionToken& t = s.tokens[i];
        if (!is_word(t)) continue;
        std::string w = t.lower;
        std::size_t k = i + 1;
        bool squared = false;
        if (w.ends_with("\u00b2")) w.resize(w.size() - 2), squared = true;
        else if (k < s.n && s.tokens[k].text == "\u00b2" && !s.tokens[k].space_before) squared = true, ++k;
        else if (k + 1 < s.n && s.tokens[k].text == "^" && s.tokens[k + 1].text == "2") squared = true, k += 2;
        // "s₁²": the subscript digit stays glued before the square.
        if (w.size() == 4 && static_cast<unsigned char>(w[1]) == 0xE2 && static_cast<unsigned char>(w[2]) == 0x82 &&
            static_cast<unsigned char>(w[3]) >= 0x80 && static_cast<unsigned char>(w[3]) <= 0x89)
            w = std::string(1, w[0]) + static_cast<char>('0' + (static_cast<unsigned char>(w[3]) - 0x80));
        if (!squared || w.empty() || w[0] != 's' || w.size() > 2 || (w.size() == 2 && (w[1] < '1' || w[1] > '9'))) continue;
        if (k + 1 >= s.n || s.tokens[k].text != "=" || !free_number_at(s, k + 1) || percent_mark(s, k + 1) > 0) continue;
        const ProcedureInput* sd = input_of(s, w);
        if (!sd || !meaning_has(*sd, {"standard deviation"}) || s.placed.contains(sd->symbol)) continue;
        const double var = s.tokens[k + 1].value;
        if (!(var > 0)) continue;
        s.place(sd->symbol, InputValue::real(std::sqrt(var)), std::nullopt, {}, Evidence::notation);
        s.used[k + 1] = true;
    }
}

}  // namespace qv::reader
