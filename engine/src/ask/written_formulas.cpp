#include "ask/written_formulas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace qv {
namespace {

using Toks = std::vector<QuestionToken>;

bool text_at(const Toks& t, std::size_t k, std::string_view s) { return k < t.size() && t[k].text == s; }

bool word_at(const Toks& t, std::size_t k, std::initializer_list<std::string_view> ws) {
    if (k >= t.size() || t[k].kind != QuestionTokenKind::Word) return false;
    for (std::string_view w : ws)
        if (t[k].lower == w) return true;
    return false;
}

bool number_at(const Toks& t, std::size_t k, double v) {
    return k < t.size() && t[k].kind == QuestionTokenKind::Number && t[k].value == v;
}

bool minus_at(const Toks& t, std::size_t k) { return text_at(t, k, "-") || text_at(t, k, "−"); }

// A summation sign, or the word "sum" before a bracket.
bool sum_at(const Toks& t, std::size_t k) {
    return text_at(t, k, "Σ") || text_at(t, k, "∑") || (word_at(t, k, {"sum"}) && text_at(t, k + 1, "("));
}

// The letters of a word with its index marks left out ("x_i", "xᵢ", "wᵢxᵢ"
// give "x", "x", "wx"); empty when it holds anything else.
std::string bare_letters(std::string_view w) {
    std::string out;
    for (std::size_t k = 0; k < w.size();) {
        if (w.substr(k).starts_with("ᵢ")) { k += std::string_view("ᵢ").size(); continue; }
        const char c = w[k++];
        if (c == '_') continue;
        if (c < 'a' || c > 'z') return {};
        out += c;
    }
    std::string letters;
    for (char c : out)
        if (c != 'i' && c != 'j') letters += c;
    return letters;
}

// A data value's letter: "x", "xi", "x_i", "xᵢ".
bool data_letter_at(const Toks& t, std::size_t k) {
    return k < t.size() && t[k].kind == QuestionTokenKind::Word && bare_letters(t[k].lower) == "x";
}

// A data set's one-letter name: "x", "y", "xᵢ".
bool set_letter_at(const Toks& t, std::size_t k) {
    return k < t.size() && t[k].kind == QuestionTokenKind::Word && bare_letters(t[k].lower).size() == 1;
}

// The mean a deviation is taken from: "x̄" (read as "xbar"), "mean", "μ".
bool mean_letter_at(const Toks& t, std::size_t k) {
    return word_at(t, k, {"xbar", "mean", "μ", "mu", "m"});
}

// "1/n", "(1/n)" or, as an exponent is typeset, "{1/n}" starting at k: its end, or 0.
std::size_t one_over_n(const Toks& t, std::size_t k) {
    const bool open = text_at(t, k, "(") || text_at(t, k, "{");
    const std::size_t a = open ? k + 1 : k;
    if (!number_at(t, a, 1) || !text_at(t, a + 1, "/") || !word_at(t, a + 2, {"n"})) return 0;
    if (open) return text_at(t, a + 3, text_at(t, k, "(") ? ")" : "}") ? a + 4 : 0;
    return a + 3;
}

QuestionToken word_token(std::string_view w, bool space_before) {
    QuestionToken out;
    out.text = std::string(w);
    out.lower = std::string(w);
    out.value = std::nan("");
    out.space_before = space_before;
    out.kind = QuestionTokenKind::Word;
    return out;
}

void replace(Toks& t, std::size_t from, std::size_t to, std::initializer_list<std::string_view> words) {
    const bool space = t[from].space_before;
    Toks out;
    out.reserve(t.size());
    for (std::size_t k = 0; k < from; ++k) out.push_back(std::move(t[k]));
    bool first = true;
    for (std::string_view w : words) {
        out.push_back(word_token(w, first ? space : true));
        first = false;
    }
    for (std::size_t k = to; k < t.size(); ++k) out.push_back(std::move(t[k]));
    if (to < out.size() && !out.empty()) {
        const std::size_t next = from + words.size();
        if (next < out.size() && out[next].kind == QuestionTokenKind::Word) out[next].space_before = true;
    }
    t = std::move(out);
}

// "max(x) - min(x)": the range.
std::size_t range_at(const Toks& t, std::size_t i) {
    if (!word_at(t, i, {"max"}) || !text_at(t, i + 1, "(") || !set_letter_at(t, i + 2) || !text_at(t, i + 3, ")") ||
        !minus_at(t, i + 4) || !word_at(t, i + 5, {"min"}) || !text_at(t, i + 6, "(") || !set_letter_at(t, i + 7) ||
        t[i + 7].lower != t[i + 2].lower || !text_at(t, i + 8, ")"))
        return 0;
    return i + 9;
}

// "(1/n) Σ|xi - x̄|" or "Σ|xi - x̄| / n": the mean absolute deviation. The
// sum alone, with no division by n, is not it.
bool mean_absolute_deviation_at(const Toks& t, std::size_t i, std::size_t& from, std::size_t& to) {
    std::size_t k = i;
    const std::size_t lead = one_over_n(t, k);
    if (lead) k = lead;
    if (!sum_at(t, k)) return false;
    std::size_t j = k + 1;
    const bool open = text_at(t, j, "(");
    if (open) ++j;
    if (!text_at(t, j, "|") || !data_letter_at(t, j + 1) || !minus_at(t, j + 2) || !mean_letter_at(t, j + 3) ||
        !text_at(t, j + 4, "|"))
        return false;
    j += 5;
    if (open) {
        if (!text_at(t, j, ")")) return false;
        ++j;
    }
    const bool over_n = text_at(t, j, "/") && word_at(t, j + 1, {"n"});
    if (!lead && !over_n) return false;
    from = i;
    to = over_n ? j + 2 : j;
    return true;
}

// "(∏xᵢ)^(1/n)", "(x1·x2·…·xn)^(1/n)", "(∏ x_i)^{1/n}": the geometric mean.
bool geometric_mean_at(const Toks& t, std::size_t i, std::size_t& to) {
    if (!text_at(t, i, "(")) return false;
    std::size_t close = 0;
    bool product = false;
    // A product sign glued to the letter: "∏xᵢ", "Πxi".
    auto glued_product = [&](const QuestionToken& q) {
        for (std::string_view sign : {"∏", "Π"})
            if (q.text.starts_with(sign)) return bare_letters(std::string_view(q.text).substr(sign.size())) == "x";
        return false;
    };
    for (std::size_t k = i + 1; k < t.size() && k <= i + 12; ++k) {
        const QuestionToken& q = t[k];
        if (q.text == ")") {
            close = k;
            break;
        }
        if (q.text == "∏" || q.text == "Π" || q.text == "*" || q.text == "·") product = true;
        else if (q.text == "…" || q.text == "...") continue;
        else if (q.kind == QuestionTokenKind::Word && glued_product(q)) product = true;
        else if (q.kind != QuestionTokenKind::Word || q.lower.empty() || q.lower[0] != 'x')
            return false;
    }
    if (!close || !product || !text_at(t, close + 1, "^")) return false;
    const std::size_t end = one_over_n(t, close + 2);
    if (!end || !(text_at(t, close + 2, "(") || text_at(t, close + 2, "{"))) return false;
    to = end;
    return true;
}

// "n / Σ(1/xi)", "n / Σ 1/xᵢ": the harmonic mean.
std::size_t harmonic_mean_at(const Toks& t, std::size_t i) {
    if (!word_at(t, i, {"n"}) || !text_at(t, i + 1, "/") || !sum_at(t, i + 2)) return 0;
    std::size_t k = i + 3;
    const bool open = text_at(t, k, "(");
    if (open) ++k;
    if (!number_at(t, k, 1) || !text_at(t, k + 1, "/") || !data_letter_at(t, k + 2)) return 0;
    k += 3;
    if (open) {
        if (!text_at(t, k, ")")) return 0;
        ++k;
    }
    return k;
}

// The letters a summation at k adds up, to the first "/" within a few tokens:
// "Σwx", "Σ wᵢxᵢ", "Σ(w*x)", "sum(w*x)" give "wx". Empty when it holds more.
std::string summed_letters(const Toks& t, std::size_t k, std::size_t most, std::size_t& end) {
    std::string letters;
    std::size_t j = k;
    if (text_at(t, j, "Σ") || text_at(t, j, "∑") || word_at(t, j, {"sum"})) ++j;
    else if (t[k].kind == QuestionTokenKind::Word && (t[k].text.starts_with("Σ") || t[k].text.starts_with("∑"))) {
        const std::string_view rest = std::string_view(t[k].lower).substr(t[k].text.starts_with("Σ") ? std::string_view("σ").size() : std::string_view("∑").size());
        letters = bare_letters(rest);
        if (letters.empty() || letters.size() > most) return {};
        end = k + 1;
        return letters;
    } else
        return {};
    int depth = 0;
    for (; j < t.size() && j <= k + 8; ++j) {
        if (depth == 0 && letters.size() >= most) break;
        if (text_at(t, j, "(")) ++depth;
        else if (text_at(t, j, ")")) {
            if (--depth < 0) return {};
        } else if (text_at(t, j, "*") || text_at(t, j, "·")) continue;
        else if (t[j].kind == QuestionTokenKind::Word) {
            const std::string b = bare_letters(t[j].lower);
            if (b.empty()) return {};
            letters += b;
        } else
            break;
    }
    if (depth != 0) return {};
    end = j;
    return letters;
}

// "Σwx/Σw", "Σ wᵢxᵢ / Σ wᵢ", "sum(w*x)/sum(w)": a weighted mean; with f for
// the weights, the mean of a frequency table.
bool weighted_mean_at(const Toks& t, std::size_t i, std::size_t& to, char& weight) {
    std::size_t num_end = 0;
    const std::string num = summed_letters(t, i, 2, num_end);
    if (num.size() != 2 || !text_at(t, num_end, "/")) return false;
    std::size_t den_end = 0;
    const std::string den = summed_letters(t, num_end + 1, 1, den_end);
    if (den.size() != 1 || (den != "w" && den != "f")) return false;
    if (num != den + "x" && num != "x" + den) return false;
    weight = den[0];
    to = den_end;
    return true;
}

// "s/√n", "s/sqrt(n)": the standard error of the mean, when it stands on its
// own rather than inside a larger formula.
std::size_t standard_error_at(const Toks& t, std::size_t i) {
    if (!word_at(t, i, {"s", "sd"}) || !text_at(t, i + 1, "/")) return 0;
    if (i > 0 && (text_at(t, i - 1, "(") || text_at(t, i - 1, "/") || text_at(t, i - 1, "*"))) return 0;
    std::size_t end = 0;
    if (text_at(t, i + 2, "√") && word_at(t, i + 3, {"n"})) end = i + 4;
    else if (word_at(t, i + 2, {"sqrt"}) && text_at(t, i + 3, "(") && word_at(t, i + 4, {"n"}) && text_at(t, i + 5, ")"))
        end = i + 6;
    if (!end || text_at(t, end, ")") || text_at(t, end, "*")) return 0;
    return end;
}

// "G = (∏xᵢ)^(1/n)": the letter a book names the summary by, set equal to
// its formula, is part of the formula; its start, or from.
std::size_t named_from(const Toks& t, std::size_t from, std::initializer_list<std::string_view> names) {
    if (from >= 2 && text_at(t, from - 1, "=") && word_at(t, from - 2, names)) return from - 2;
    return from;
}

// "s = ?", "s^2 = ?", "Mo = ?": a summary's symbol set equal to a question
// mark asks for that summary. The end of the symbol, or 0.
std::size_t asked_symbol_end(const Toks& t, std::size_t i, std::size_t symbol_end) {
    if (i > 0 && (text_at(t, i - 1, "(") || text_at(t, i - 1, "/") || text_at(t, i - 1, "*") || text_at(t, i - 1, "="))) return 0;
    if (text_at(t, symbol_end, "=") && text_at(t, symbol_end + 1, "?")) return symbol_end;
    return 0;
}

// The length of a squared letter at i: "s^2", "s²", "σ²", "σ^2"; 0 when none.
std::size_t squared_letter_at(const Toks& t, std::size_t i, std::string_view letter) {
    if (i >= t.size() || t[i].kind != QuestionTokenKind::Word) return 0;
    if (t[i].lower == std::string(letter) + "²") return 1;
    if (t[i].lower == letter && text_at(t, i + 1, "^") && number_at(t, i + 2, 2)) return 3;
    return 0;
}

// Whether the question writes a test's or a sample mean's letters, where a
// "z = ?" asks for a test statistic rather than a value's z-score.
bool writes_test_letters(const Toks& t) {
    for (const QuestionToken& q : t)
        if (q.kind == QuestionTokenKind::Word &&
            (q.lower == "n" || q.lower == "xbar" || q.lower == "mu0" || q.lower == "μ0" || q.lower == "μ₀" ||
             q.lower == "p0" || q.lower == "phat" || q.lower == "h0"))
            return true;
    return false;
}

// "Find x̄ and s": the two summaries a sample is described by, asked by
// their letters (not given: no value follows the s).
bool mean_and_sd_asked_at(const Toks& t, std::size_t i) {
    if (!word_at(t, i, {"xbar"}) || !(word_at(t, i + 1, {"and"}) || text_at(t, i + 1, ",")) || !word_at(t, i + 2, {"s"}))
        return false;
    if (i > 0 && (text_at(t, i - 1, "=") || text_at(t, i - 1, "("))) return false;
    const std::size_t k = i + 3;
    return !(text_at(t, k, "=") || text_at(t, k, ":") || (k < t.size() && t[k].kind == QuestionTokenKind::Number));
}

// "y = b0 + b1x", "ŷ = a + b·x", "y = β0 + β1 x", "y = mx + c": the
// equation of a straight line in one predictor, the line a simple
// regression fits. Its end, or 0; "+ b2·x2" after it makes it a model in
// several predictors, which is no such line.
std::size_t line_equation_at(const Toks& t, std::size_t i) {
    if (i > 0 && (text_at(t, i - 1, "(") || text_at(t, i - 1, "/") || text_at(t, i - 1, "*"))) return 0;
    std::size_t k = i;
    if (word_at(t, k, {"y", "ŷ", "ŷ", "yhat", "y-hat"})) ++k;
    else return 0;
    if (text_at(t, k, "̂") || text_at(t, k, "^")) ++k;
    if (!text_at(t, k, "=")) return 0;
    ++k;
    const std::initializer_list<std::string_view> kIntercepts = {"a", "b0", "b₀", "b_0", "β0", "β₀", "β_0", "α", "alpha", "c"};
    const std::initializer_list<std::string_view> kSlopes = {"b", "b1", "b₁", "b_1", "β1", "β₁", "β_1", "β", "beta", "m"};
    // The slope times x from k: its end, or 0.
    auto slope_term = [&](std::size_t j) -> std::size_t {
        if (j < t.size() && t[j].kind == QuestionTokenKind::Word)
            for (std::string_view sl : kSlopes)
                if (t[j].lower == std::string(sl) + "x" || t[j].lower == std::string(sl) + "·x" ||
                    t[j].lower == std::string(sl) + "*x")
                    return j + 1;
        if (!word_at(t, j, kSlopes)) return 0;
        std::size_t x = j + 1;
        if (text_at(t, x, "·") || text_at(t, x, "*") || text_at(t, x, "×")) ++x;
        return word_at(t, x, {"x"}) ? x + 1 : 0;
    };
    std::size_t end = 0;
    if (word_at(t, k, kIntercepts) && text_at(t, k + 1, "+")) {
        end = slope_term(k + 2);
    } else if (const std::size_t s = slope_term(k); s && text_at(t, s, "+") && word_at(t, s + 1, {"c", "b", "a"})) {
        end = s + 2;  // "y = mx + c"
    }
    if (!end) return 0;
    if (text_at(t, end, "+") || text_at(t, end, "-") || text_at(t, end, "−") || text_at(t, end, "*") ||
        text_at(t, end, "·") || text_at(t, end, "^"))
        return 0;
    return end;
}

// Whether w is a coefficient's letter with its index ("b1", "β2", "b_3"),
// the index returned through k.
bool indexed_coefficient(std::string_view w, char& k) {
    for (std::string_view letter : {"b_", "b", "β_", "β", "beta"}) {
        if (!w.starts_with(letter) || w.size() != letter.size() + 1) continue;
        const char c = w.back();
        if (c < '1' || c > '9') continue;
        k = c;
        return true;
    }
    return false;
}

// "y = b0 + b1·x1 + b2·x2", "y = β0 + β1x1 + β2x2 + β3x3": the model of a
// regression on two or more predictors, each term a coefficient and its
// predictor of the same index. Its end, or 0.
std::size_t model_equation_at(const Toks& t, std::size_t i) {
    if (i > 0 && (text_at(t, i - 1, "(") || text_at(t, i - 1, "/") || text_at(t, i - 1, "*"))) return 0;
    if (!word_at(t, i, {"y", "ŷ", "ŷ", "yhat", "y-hat"}) || !text_at(t, i + 1, "=")) return 0;
    if (!word_at(t, i + 2, {"b0", "b₀", "b_0", "β0", "β₀", "β_0", "a"})) return 0;
    std::size_t k = i + 3, terms = 0;
    while (text_at(t, k, "+") && terms < 20) {
        const std::size_t j = k + 1;
        if (j >= t.size() || t[j].kind != QuestionTokenKind::Word) break;
        const std::string& w = t[j].lower;
        char index = 0;
        std::size_t next = 0;
        // "b1x1", "b1·x1" written as one word.
        for (std::string_view mark : {"", "·", "*"}) {
            const std::size_t cut = w.find(std::string(mark) + "x");
            if (cut == std::string::npos || cut == 0) continue;
            if (indexed_coefficient(std::string_view(w).substr(0, cut), index) &&
                w.substr(cut + mark.size()) == std::string("x") + index) {
                next = j + 1;
                break;
            }
        }
        if (!next && indexed_coefficient(w, index)) {
            std::size_t x = j + 1;
            if (text_at(t, x, "·") || text_at(t, x, "*") || text_at(t, x, "×")) ++x;
            if (word_at(t, x, {std::string("x") + index, std::string("x_") + index})) next = x + 1;
        }
        if (!next) return 0;
        ++terms;
        k = next;
    }
    if (terms < 2 || text_at(t, k, "*") || text_at(t, k, "·") || text_at(t, k, "^")) return 0;
    return k;
}

// The sum of squared deviations from k: "Σ(xᵢ − x̄)²", "∑(x - μ)^2",
// "Σ(xi-xbar)^2". Its end, or 0; whether the deviations are from the sample
// mean (x̄) rather than the population's (μ) goes through sample.
std::size_t squared_deviations_at(const Toks& t, std::size_t k, bool& sample) {
    if (!text_at(t, k, "Σ") && !text_at(t, k, "∑")) return 0;
    if (!text_at(t, k + 1, "(")) return 0;
    std::size_t j = k + 2;
    std::string mean;
    if (data_letter_at(t, j) && minus_at(t, j + 1) && j + 2 < t.size() && t[j + 2].kind == QuestionTokenKind::Word) {
        mean = t[j + 2].lower;
        j += 3;
    } else if (j < t.size() && t[j].kind == QuestionTokenKind::Word) {
        // "xi-xbar" written as one word.
        const std::string& w = t[j].lower;
        const std::size_t cut = w.find('-');
        if (cut == std::string::npos || bare_letters(w.substr(0, cut)) != "x") return 0;
        mean = w.substr(cut + 1);
        ++j;
    } else
        return 0;
    if (mean == "xbar" || mean == "mean") sample = true;
    else if (mean == "μ" || mean == "mu") sample = false;
    else return 0;
    if (!text_at(t, j, ")")) return 0;
    if (text_at(t, j + 1, "²")) return j + 2;
    if (text_at(t, j + 1, "^") && number_at(t, j + 2, 2)) return j + 3;
    return 0;
}

// The divisor after "/" at k: "(n − 1)", "n-1", "n", "N". Its end, or 0;
// whether it is one less than the count goes through less_one.
std::size_t divisor_at(const Toks& t, std::size_t k, bool& less_one) {
    if (!text_at(t, k, "/")) return 0;
    std::size_t j = k + 1;
    const bool open = text_at(t, j, "(");
    if (open) ++j;
    if (!word_at(t, j, {"n"})) {
        if (j < t.size() && t[j].kind == QuestionTokenKind::Word && t[j].lower == "n-1") less_one = true, ++j;
        else return 0;
    } else if (minus_at(t, j + 1) && number_at(t, j + 2, 1)) {
        less_one = true;
        j += 3;
    } else
        ++j;
    if (open) {
        if (!text_at(t, j, ")")) return 0;
        ++j;
    }
    return j;
}

// "s = √[Σ(xᵢ − x̄)² / (n − 1)]", "Σ(x − μ)²/N", "sqrt(Σ(x - x̄)^2/(n-1))":
// the variance, or under a root the standard deviation, of a sample (from
// x̄, over n − 1) or of a population (from μ, over N). A sum of squares
// alone, or x̄ over N, μ over n − 1, is none of them.
std::size_t deviation_formula_at(const Toks& t, std::size_t i, bool& root, bool& sample) {
    std::size_t k = i;
    root = false;
    bool open = false;
    if (text_at(t, k, "√") || word_at(t, k, {"sqrt"})) {
        root = true;
        ++k;
        if (!text_at(t, k, "(") && !text_at(t, k, "[")) return 0;
        open = true;
        ++k;
    }
    const std::size_t sum_end = squared_deviations_at(t, k, sample);
    if (!sum_end) return 0;
    bool less_one = false;
    std::size_t end = divisor_at(t, sum_end, less_one);
    if (!end || less_one != sample) return 0;
    if (open) {
        if (!text_at(t, end, ")") && !text_at(t, end, "]")) return 0;
        ++end;
    }
    if (text_at(t, end, "*") || text_at(t, end, "·") || text_at(t, end, "^") || text_at(t, end, "/")) return 0;
    return end;
}

// A bracket written as a list ("√[Σ(xᵢ − x̄)² / (n − 1)]") holding a sum
// or product sign is a formula, never data: its tokens, bracket and all.
// "P[X ≤ 3]", "E[X]", "Var[Y]", "SD[X̄]": an operator of a random variable
// glued to square brackets, as some books write what others write "P(X ≤ 3)".
// The brackets hold a variable, not a list of values.
bool operator_brackets_at(const Toks& t, std::size_t i) {
    const std::string& w = t[i].text;
    if (i == 0 || t[i].space_before || w.front() != '[' || w.back() != ']') return false;
    if (!word_at(t, i - 1, {"p", "pr", "prob", "e", "v", "var", "sd", "cov", "corr"})) return false;
    const Toks inner = tokenize_question(std::string_view(w).substr(1, w.size() - 2));
    return !inner.empty() && inner.front().kind == QuestionTokenKind::Word && !bare_letters(inner.front().lower).empty() &&
           bare_letters(inner.front().lower).size() <= 2;
}

bool open_formula_lists(Toks& t) {
    bool opened = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != QuestionTokenKind::List || t[i].text.size() < 3) continue;
        const std::string& w = t[i].text;
        const bool variable = operator_brackets_at(t, i);
        if (!variable && w.find("Σ") == std::string::npos && w.find("∑") == std::string::npos && w.find("∏") == std::string::npos)
            continue;
        const char open = variable ? '(' : w.front(), close = variable ? ')' : w.back();
        if (!variable && !((open == '[' && close == ']') || (open == '(' && close == ')'))) continue;
        Toks inner = tokenize_question(std::string_view(w).substr(1, w.size() - 2));
        if (inner.empty()) continue;
        opened = opened || variable;
        QuestionToken left = word_token(std::string(1, open), t[i].space_before), right = word_token(std::string(1, close), false);
        left.kind = right.kind = QuestionTokenKind::Symbol;
        inner.front().space_before = false;
        inner.insert(inner.begin(), std::move(left));
        inner.push_back(std::move(right));
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(i));
        t.insert(t.begin() + static_cast<std::ptrdiff_t>(i), inner.begin(), inner.end());
        i += inner.size() - 1;
    }
    return opened;
}

// "x_(n) − x_(1)", "x(n) - x(1)", "x_{(n)} − x_{(1)}": the largest order
// statistic less the smallest, the range. Its end, or 0.
std::size_t order_statistic_at(const Toks& t, std::size_t i, std::string_view index) {
    if (i >= t.size() || t[i].kind != QuestionTokenKind::Word) return 0;
    const std::string& w = t[i].lower;
    if (w != "x" && w != "x_" && w != "y" && w != "y_") return 0;
    std::size_t k = i + 1;
    const bool brace = text_at(t, k, "{");
    if (brace) ++k;
    if (!text_at(t, k, "(") || k + 2 >= t.size() || t[k + 1].lower != index || !text_at(t, k + 2, ")")) return 0;
    k += 3;
    if (brace) {
        if (!text_at(t, k, "}")) return 0;
        ++k;
    }
    return k;
}

std::size_t order_statistic_range_at(const Toks& t, std::size_t i) {
    const std::size_t top = order_statistic_at(t, i, "n");
    if (!top || !minus_at(t, top)) return 0;
    const std::size_t low = order_statistic_at(t, top + 1, "1");
    if (!low || bare_letters(t[top + 1].lower) != bare_letters(t[i].lower)) return 0;
    return low;
}

// "Mo(X)", "Med(x)", "Md(X)": a summary written as a function of the
// variable; the summary named, or empty.
std::string_view summary_function_at(const Toks& t, std::size_t i, std::size_t& to) {
    std::string_view name;
    if (word_at(t, i, {"mo"})) name = "mode";
    else if (word_at(t, i, {"med", "md"})) name = "median";
    else return {};
    if (!text_at(t, i + 1, "(") || t[i + 1].space_before || !word_at(t, i + 2, {"x", "y"}) || !text_at(t, i + 3, ")"))
        return {};
    to = i + 4;
    return name;
}

// "find P_25", "P₉₀ = ?": a percentile asked by its letter and whole
// percent (its subscript already read as digits). Only where it is asked,
// after a verb or before "= ?": elsewhere "P25" may name anything.
std::optional<double> asked_percentile_at(const Toks& t, std::size_t i) {
    if (i >= t.size() || t[i].kind != QuestionTokenKind::Word) return std::nullopt;
    const std::string& w = t[i].text;
    if ((w.size() != 2 && w.size() != 3) || w[0] != 'P' || w[1] < '1' || w[1] > '9') return std::nullopt;
    if (w.size() == 3 && (w[2] < '0' || w[2] > '9')) return std::nullopt;
    const bool asked_before = i > 0 && word_at(t, i - 1, {"find", "compute", "calculate", "determine", "obtain", "estimate", "give"});
    const bool asked_after = text_at(t, i + 1, "=") && text_at(t, i + 2, "?");
    if (!asked_before && !asked_after) return std::nullopt;
    // "the 40th percentile P₄₀ = ?": the letter restates a percentile named.
    if (i > 0 && word_at(t, i - 1, {"percentile"})) return std::nullopt;
    return std::stod(w.substr(1));
}

QuestionToken number_token(double v, bool space_before) {
    QuestionToken out;
    out.text = out.lower = std::to_string(static_cast<int>(v));
    out.value = v;
    out.space_before = space_before;
    out.kind = QuestionTokenKind::Number;
    return out;
}

// The index of a spread's letter: "σ1", "σ₂²", "sigma1^2" give 1 or 2 (0
// for none); squared says whether it is written squared.
int spread_index(const Toks& t, std::size_t k, bool& squared, std::size_t& end) {
    if (k >= t.size() || t[k].kind != QuestionTokenKind::Word) return 0;
    std::string w = t[k].lower;
    squared = false;
    end = k + 1;
    if (w.ends_with("²")) w.resize(w.size() - std::string_view("²").size()), squared = true;
    else if (text_at(t, k + 1, "^") && number_at(t, k + 2, 2)) squared = true, end = k + 3;
    for (std::string_view sub : {"₁", "₂", "₃"})
        if (w.ends_with(sub)) w = w.substr(0, w.size() - sub.size()) + std::to_string(1 + (sub[2] - "₁"[2]));
    for (std::string_view letter : {"σ", "sigma", "σ_", "sigma_"})
        if (w.size() == letter.size() + 1 && w.starts_with(letter) && (w.back() >= '1' && w.back() <= '3'))
            return w.back() - '0';
    return 0;
}

// "Assume σ1² = σ2²", "σ₁ = σ₂ assumed": equal spreads taken as given,
// not tested; read as the words "equal variances". A hypothesis
// ("H0: σ1² = σ2²") is what a test tests, and stays.
std::size_t assumed_equal_spreads_at(const Toks& t, std::size_t i) {
    bool sq1 = false, sq2 = false;
    std::size_t e1 = 0, e2 = 0;
    if (spread_index(t, i, sq1, e1) != 1 || !text_at(t, e1, "=")) return 0;
    if (spread_index(t, e1 + 1, sq2, e2) != 2 || sq1 != sq2) return 0;
    std::size_t end = e2;
    // A third group: "= σ3²".
    while (text_at(t, end, "=")) {
        bool sq3 = false;
        std::size_t e3 = 0;
        if (spread_index(t, end + 1, sq3, e3) < 3 || sq3 != sq1) return 0;
        end = e3;
    }
    const auto assumed = [&](std::size_t k) { return word_at(t, k, {"assume", "assuming", "assumed", "given"}); };
    if ((i > 0 && assumed(i - 1)) || (i > 1 && assumed(i - 2)) || assumed(end)) return end;
    return 0;
}

// "x_i: 10, 20, 30", "fᵢ = 3, 7, 6": a list labelled by its letter with the
// running index, as a book heads a table's columns; the label is the letter.
// A lone value ("x_i = 5") or a letter in a formula keeps its index.
bool indexed_list_label_at(const Toks& t, std::size_t i) {
    if (i >= t.size() || t[i].kind != QuestionTokenKind::Word) return false;
    const std::string& w = t[i].lower;
    if (!(w.ends_with("_i") || w.ends_with("ᵢ")) || bare_letters(w).size() != 1) return false;
    if (!text_at(t, i + 1, ":") && !text_at(t, i + 1, "=")) return false;
    const std::size_t k = i + 2;
    if (k < t.size() && t[k].kind == QuestionTokenKind::List) return true;
    return k + 2 < t.size() && t[k].kind == QuestionTokenKind::Number && text_at(t, k + 1, ",") &&
           t[k + 2].kind == QuestionTokenKind::Number;
}

// The letter of an indexed element and its index: "x1" gives "x" and "1",
// "xn", "x_n", "xₙ" give "x" and "n"; false for any other word.
bool indexed_element(const QuestionToken& t, std::string& letter, std::string& index) {
    if (t.kind != QuestionTokenKind::Word) return false;
    std::string w = t.lower;
    if (w.ends_with("ₙ")) w = w.substr(0, w.size() - std::string_view("ₙ").size()) + "n";
    std::size_t k = 0;
    while (k < w.size() && w[k] >= 'a' && w[k] <= 'z') ++k;
    // "xn", "yk": a letter and a letter for the last index.
    if (k == 2 && k == w.size() && (w[1] == 'n' || w[1] == 'm' || w[1] == 'k')) k = 1;
    if (k == 0 || k > 2) return false;
    letter = w.substr(0, k);
    index = w.substr(k);
    if (index.starts_with("_")) index = index.substr(1);
    if (index.empty()) return false;
    const bool digits = index.size() <= 4 && std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits || index == "n" || index == "m" || index == "k" || index == "n1" || index == "n2";
}

// "x_1, …, x_12", "X₁,...,Xₙ", "y1, y2, ..., yn": a sample written by its
// first and last elements names the sample, not a result asked of it. Its
// end, or 0. A run labelling the values that follow ("x_1, …, x_5 = 3, 4,
// ...") keeps its letters.
std::size_t indexed_sample_at(const Toks& t, std::size_t i) {
    std::string letter, index, last_letter, last_index;
    if (i >= t.size() || !indexed_element(t[i], letter, index) || index != "1") return 0;
    std::size_t k = i + 1;
    // "x1, x2, ..., xn": further elements before the dots.
    for (std::string l, x; text_at(t, k, ",") && k + 1 < t.size() && indexed_element(t[k + 1], l, x) && l == letter; k += 2) {}
    if (text_at(t, k, ",")) ++k;
    const std::size_t dots = k;
    while (text_at(t, k, "…") || text_at(t, k, "...") || text_at(t, k, "⋯") || text_at(t, k, ".")) ++k;
    if (k == dots || !text_at(t, k, ",") || k + 1 >= t.size()) return 0;
    if (!indexed_element(t[k + 1], last_letter, last_index) || last_letter != letter || last_index == "1") return 0;
    const std::size_t end = k + 2;
    if (text_at(t, end, "=") || text_at(t, end, ":")) return 0;
    return end;
}

// "A_2·R̄", "D₄·R̄", "2.66·MR̄", "B_3 s̄": a control chart's tabled constant
// times the mean range or deviation, as its limits are written. The chart
// takes its constants from the subgroup size, so the product says only the
// mean it scales. Its end, or 0; the mean's token goes through bar.
std::size_t chart_constant_product_at(const Toks& t, std::size_t i, std::size_t& bar) {
    if (i >= t.size()) return 0;
    const std::string& w = t[i].lower;
    const bool constant = t[i].kind == QuestionTokenKind::Number ||
                          (t[i].kind == QuestionTokenKind::Word && w.size() == 2 && (w[0] == 'a' || w[0] == 'b' || w[0] == 'd' || w[0] == 'e') &&
                           w[1] >= '2' && w[1] <= '6');
    if (!constant) return 0;
    std::size_t k = i + 1;
    if (text_at(t, k, "*") || text_at(t, k, "·") || text_at(t, k, "×")) ++k;
    else if (t[i].kind == QuestionTokenKind::Number) return 0;
    if (!word_at(t, k, {"rbar", "mrbar", "sbar"})) return 0;
    bar = k;
    return k + 1;
}

// "R̄", "s̄", "MR̄", "x̿": a chart's barred letters reach us as "rbar",
// "sbar", "mrbar" and "x" with a double bar; books and the charts' own
// names write them "R-bar", "s-bar", "moving range", "x-double-bar".
// Rewrites the letter at i; the number of words it now takes, or 0.
std::size_t read_barred_letter(Toks& t, std::size_t i) {
    if (word_at(t, i, {"rbar"})) replace(t, i, i + 1, {"r-bar"});
    else if (word_at(t, i, {"sbar"})) replace(t, i, i + 1, {"s-bar"});
    else if (word_at(t, i, {"mrbar"})) {
        replace(t, i, i + 1, {"moving", "range"});
        return 2;
    } else if (word_at(t, i, {"x"}) && text_at(t, i + 1, "\u033f") && !t[i + 1].space_before)
        replace(t, i, i + 2, {"x-double-bar"});
    else
        return 0;
    return 1;
}

// "P(X = x) = 0.1, 0.3, 0.6", "P(X = xᵢ): 0.2, 0.5, 0.3": a distribution's
// probabilities given for each of its values, one list, read as the word
// "probabilities". Its end before the list, or 0. One probability ("P(X =
// 2) = 0.3") is a statement about one value, and stays.
std::size_t probability_list_head_at(const Toks& t, std::size_t i) {
    if (!word_at(t, i, {"p"}) || !text_at(t, i + 1, "(") || !word_at(t, i + 2, {"x"}) || !text_at(t, i + 3, "=")) return 0;
    if (i + 4 >= t.size() || t[i + 4].kind != QuestionTokenKind::Word || bare_letters(t[i + 4].lower) != "x" ||
        !text_at(t, i + 5, ")"))
        return 0;
    const std::size_t k = i + 6;
    if (!text_at(t, k, "=") && !text_at(t, k, ":")) return 0;
    std::size_t j = k + 1, count = 0;
    for (; j < t.size() && t[j].kind == QuestionTokenKind::Number; j += 2) {
        if (!(t[j].value >= 0 && t[j].value <= 1)) return 0;
        ++count;
        if (!text_at(t, j + 1, ",")) break;
    }
    return count >= 2 ? k + 1 : 0;
}

// A critical value's letter written before a subscript: "t_", "z_", "F_",
// "χ²_", or the letter with the mark as a token of its own. The letter in
// lower case, or empty.
std::string critical_letter_at(const Toks& t, std::size_t i, std::size_t& open) {
    if (i >= t.size() || t[i].kind != QuestionTokenKind::Word) return {};
    std::string w = t[i].lower;
    open = i + 1;
    if (w.ends_with("_")) w.pop_back();
    else if (text_at(t, i + 1, "_") && !t[i + 1].space_before) open = i + 2;
    else return {};
    const bool letter = w == "t" || w == "z" || w == "f" || w == "χ²" || w == "χ2" || w == "chi²" || w == "chi2";
    return letter ? w : std::string();
}

// "t_{α/2, n−1}", "t_{α, ν}", "χ²_{α/2, n-1}", "F_{α; ν1, ν2}": a critical
// value written with the symbols of its tail area and its degrees of freedom,
// whose values the question states elsewhere. The letter names the critical
// value, "α/2" a two-tailed one; the symbols of the freedom are read where
// their values stand. The end of the subscript, or 0; subscripts of numbers
// are read as notation elsewhere, and a value set after it makes a statistic.
std::size_t symbolic_critical_subscript_at(const Toks& t, std::size_t i, std::string& letter, bool& halved) {
    std::size_t open = 0;
    letter = critical_letter_at(t, i, open);
    if (letter.empty() || !text_at(t, open, "{") || t[open].space_before) return 0;
    bool alpha = false;
    halved = false;
    std::size_t k = open + 1;
    for (; k < t.size() && k < open + 14 && !text_at(t, k, "}"); ++k) {
        const QuestionToken& x = t[k];
        if (x.kind == QuestionTokenKind::Word) {
            if (x.lower == "α" || x.lower == "alpha") {
                alpha = true;
                if (text_at(t, k + 1, "/") && number_at(t, k + 2, 2)) halved = true, k += 2;
                continue;
            }
            // The symbols of a count or freedom: "n", "ν1", "df", "k", "N".
            if (x.text.size() > 4) return 0;
            continue;
        }
        if (x.kind == QuestionTokenKind::Number) {
            if (x.value != 1 && x.value != 2) return 0;
            continue;
        }
        if (!(minus_at(t, k) || text_at(t, k, ",") || text_at(t, k, ";") || text_at(t, k, "+") || text_at(t, k, "(") ||
              text_at(t, k, ")")))
            return 0;
    }
    if (!alpha || !text_at(t, k, "}")) return 0;
    if (text_at(t, k + 1, "=") && k + 2 < t.size() && t[k + 2].kind == QuestionTokenKind::Number) return 0;
    return k + 1;
}

// "y_(1), y_a, y_b, y_ab", "y_{abc}": the responses of a two-level design
// written with the run's treatment combination as the subscript of the
// response's letter, as the runs are named without it ("(1) = 31, a = 27").
// The combination's letters, each once and in order, or "(1)"; empty when
// the word is no such response.
std::string treatment_subscript(const Toks& t, std::size_t i, std::size_t& end) {
    if (i >= t.size() || t[i].kind != QuestionTokenKind::Word) return {};
    const std::string& w = t[i].lower;
    if (w.size() < 2 || w[1] != '_' || (w[0] != 'y' && w[0] != 'x')) return {};
    if (w.size() == 2) {
        // "y_(1)": the run at every factor's low level.
        if (i + 1 < t.size() && !t[i + 1].space_before && (t[i + 1].text == "(1)" || (text_at(t, i + 1, "(") && number_at(t, i + 2, 1) && text_at(t, i + 3, ")")))) {
            end = i + 1;
            return "(1)";
        }
        return {};
    }
    const std::string combo = w.substr(2);
    char last = 0;
    for (char c : combo) {
        if (c < 'a' || c > 'd' || c <= last) return {};
        last = c;
    }
    end = i + 1;
    return combo;
}

// How many responses of a design the question writes with their runs' subscripts.
std::size_t treatment_responses(const Toks& t) {
    std::size_t count = 0, end = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (!treatment_subscript(t, i, end).empty() && text_at(t, end, "=")) ++count;
    return count;
}

// An operator of a written formula.
bool formula_operator_at(const Toks& t, std::size_t k) {
    return minus_at(t, k) || text_at(t, k, "+") || text_at(t, k, "/") || text_at(t, k, "×") || text_at(t, k, "·") ||
           text_at(t, k, "*") || text_at(t, k, "^") || text_at(t, k, "√") || sum_at(t, k) || text_at(t, k, "∏") ||
           text_at(t, k, "Π") || text_at(t, k, "|");
}

// "IQR = Q3 − Q1", "CV = (s/x̄) × 100%", "d = (μ1 − μ0)/σ = 0.4", "R_s = 1 −
// Π(1 − R_i) = ?": a result's symbol set equal to the formula that defines
// it, letters and operators, says the symbol; the formula says nothing more
// and is dropped, with a value or question mark after it kept. Only for a
// symbol of two letters or more, or one whose formula is followed by its
// value: a lone letter set equal to letters is an assumption or a hypothesis
// ("μ = μ0", "d_i = x_i − y_i"), left as written. The end of the formula, or 0.
std::size_t defining_formula_end(const Toks& t, std::size_t i) {
    if (i + 2 >= t.size() || t[i].kind != QuestionTokenKind::Word || !text_at(t, i + 1, "=")) return 0;
    if (i > 0 && (text_at(t, i - 1, "=") || text_at(t, i - 1, "(") || text_at(t, i - 1, "/") || text_at(t, i - 1, ":") ||
                  formula_operator_at(t, i - 1)))
        return 0;
    const std::string& w = t[i].lower;
    // A letter with a running index is data ("MR_t", "d_i"), not a result.
    if (w.ends_with("_i") || w.ends_with("_t") || w.ends_with("_j") || w.ends_with("ᵢ")) return 0;
    // "yield = b0 + b1 rain": a word in lower case names a variable of a model, not a result's symbol.
    if (t[i].text.size() >= 4 && std::all_of(t[i].text.begin(), t[i].text.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return 0;
    // "λ = 1.8 per chapter", "α = 0.05 for 3 × 3 = 9 cells": a value first is the symbol's value.
    if (t[i + 2].kind == QuestionTokenKind::Number) return 0;
    std::size_t k = i + 2, words = 0, operators = 0, depth = 0;
    for (; k < t.size() && k < i + 40; ++k) {
        const QuestionToken& x = t[k];
        if (text_at(t, k, "(") || text_at(t, k, "[") || text_at(t, k, "{")) ++depth;
        else if (text_at(t, k, ")") || text_at(t, k, "]") || text_at(t, k, "}")) {
            if (depth == 0) return 0;
            --depth;
        } else if (depth == 0 && (text_at(t, k, ",") || text_at(t, k, ";") || text_at(t, k, ".") || text_at(t, k, "?") ||
                                  text_at(t, k, "=") || text_at(t, k, ":")))
            break;
        else if (x.kind == QuestionTokenKind::List) return 0;
        else if (formula_operator_at(t, k)) ++operators;
        // A formula's numbers are its constants ("1 − p", "× 100%"); a measured value is no part of one.
        else if (x.kind == QuestionTokenKind::Number && (x.value != std::trunc(x.value) || x.value > 100)) return 0;
        else if (x.kind == QuestionTokenKind::Word) {
            // A plain word after the formula ends it: "… for x = 2, 4", "… and s".
            const bool symbol = text_at(t, k + 1, "(") || x.lower.ends_with("bar") || x.lower.ends_with("hat");
            if (depth == 0 && !symbol && x.text.size() >= 3 &&
                std::all_of(x.text.begin(), x.text.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); })) {
                // Only a joining word ends it; any other ("… + b1 speed") is a term of an equation in words.
                if (!word_at(t, k, {"for", "and", "of", "with", "where", "from", "using", "given", "when", "if", "in", "to", "on"}))
                    return 0;
                break;
            }
            ++words;
        }
    }
    if (depth != 0 || words == 0 || operators == 0) return 0;
    const bool valued = text_at(t, k, "=") && k + 1 < t.size() && (t[k + 1].kind == QuestionTokenKind::Number || text_at(t, k + 1, "?"));
    const bool named = bare_letters(w).size() >= 2 && std::count_if(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }) >= 2;
    if (!valued && !named) return 0;
    if (!valued && text_at(t, k, "=")) return 0;
    return k;
}

}  // namespace

bool read_written_formulas(std::vector<QuestionToken>& written) {
    Toks tokens = written;
    bool replaced = open_formula_lists(tokens);
    bool distribution_listed = false;
    const bool design_runs = treatment_responses(tokens) >= 3;
    // Each formula is rewritten once at most; the tokens only shrink.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        std::size_t from = i, to = 0;
        char weight = 0;
        bool root = false, sample = false, halved = false;
        std::string letter;
        std::string_view summary;
        if ((to = range_at(tokens, i))) replace(tokens, named_from(tokens, from, {"r"}), to, {"range"});
        else if ((to = order_statistic_range_at(tokens, i))) replace(tokens, named_from(tokens, from, {"r"}), to, {"range"});
        else if ((to = deviation_formula_at(tokens, i, root, sample))) {
            if (root && sample) replace(tokens, named_from(tokens, from, {"s", "sd"}), to, {"sample", "standard", "deviation"});
            else if (root) replace(tokens, named_from(tokens, from, {"σ", "sigma", "sd"}), to, {"population", "standard", "deviation"});
            else if (sample) replace(tokens, named_from(tokens, from, {"s²", "var"}), to, {"sample", "variance"});
            else replace(tokens, named_from(tokens, from, {"σ²", "var"}), to, {"population", "variance"});
        } else if (!(summary = summary_function_at(tokens, i, to)).empty()) replace(tokens, i, to, {summary});
        else if (const std::optional<double> pct = asked_percentile_at(tokens, i)) {
            replace(tokens, i, i + 1, {"th", "percentile"});
            tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i), number_token(*pct, tokens[i].space_before));
            tokens[i + 1].space_before = false;
            ++i;
        } else if ((to = assumed_equal_spreads_at(tokens, i))) replace(tokens, i, to, {"equal", "variances"});
        else if (std::size_t bar = 0; (to = chart_constant_product_at(tokens, i, bar))) {
            const std::string mean = tokens[bar].lower;
            replace(tokens, i, to, {mean});
        } else if ((to = probability_list_head_at(tokens, i))) {
            replace(tokens, i, to, {"probabilities"});
            distribution_listed = true;
        }
        else if (indexed_list_label_at(tokens, i)) {
            const bool space = tokens[i].space_before;
            const std::string letter = bare_letters(tokens[i].lower);
            replace(tokens, i, i + 1, {letter});
            tokens[i].space_before = space;
        }
        else if ((to = indexed_sample_at(tokens, i))) replace(tokens, i, to, {"values"});
        else if (mean_absolute_deviation_at(tokens, i, from, to))
            replace(tokens, named_from(tokens, from, {"mad", "md"}), to, {"mean", "absolute", "deviation"});
        else if (geometric_mean_at(tokens, i, to))
            replace(tokens, named_from(tokens, from, {"g", "gm"}), to, {"geometric", "mean"});
        else if ((to = harmonic_mean_at(tokens, i)))
            replace(tokens, named_from(tokens, from, {"h", "hm"}), to, {"harmonic", "mean"});
        else if (weighted_mean_at(tokens, i, to, weight)) {
            if (weight == 'w') replace(tokens, named_from(tokens, from, {"xbar", "xw"}), to, {"weighted", "mean"});
            else replace(tokens, named_from(tokens, from, {"xbar"}), to, {"mean"});
        } else if ((to = standard_error_at(tokens, i)))
            replace(tokens, named_from(tokens, from, {"se", "sem"}), to, {"standard", "error", "of", "the", "mean"});
        else if (std::size_t q = squared_letter_at(tokens, i, "s"); q && asked_symbol_end(tokens, i, i + q))
            replace(tokens, i, i + q, {"sample", "variance"});
        else if (std::size_t q2 = squared_letter_at(tokens, i, "σ"); q2 && asked_symbol_end(tokens, i, i + q2))
            replace(tokens, i, i + q2, {"population", "variance"});
        else if (word_at(tokens, i, {"s", "sd"}) && asked_symbol_end(tokens, i, i + 1))
            replace(tokens, i, i + 1, {"sample", "standard", "deviation"});
        else if (word_at(tokens, i, {"mo"}) && asked_symbol_end(tokens, i, i + 1)) replace(tokens, i, i + 1, {"mode"});
        else if (word_at(tokens, i, {"z"}) && (asked_symbol_end(tokens, i, i + 1) || (text_at(tokens, i + 1, "?") && i + 2 == tokens.size())) &&
                 !writes_test_letters(tokens))
            replace(tokens, i, i + 1, {"z-score"});
        else if (mean_and_sd_asked_at(tokens, i)) replace(tokens, i, i + 3, {"mean", "and", "standard", "deviation"});
        else if ((to = line_equation_at(tokens, i))) replace(tokens, i, to, {"least", "squares", "line"});
        else if ((to = model_equation_at(tokens, i))) replace(tokens, i, to, {"multiple", "regression"});
        else if ((to = symbolic_critical_subscript_at(tokens, i, letter, halved))) {
            if (halved) replace(tokens, i, to, {"two-tailed", letter, "critical", "value"});
            else replace(tokens, i, to, {letter, "critical", "value"});
        } else if (std::string combo; design_runs && !(combo = treatment_subscript(tokens, i, to)).empty()) {
            const bool space = tokens[i].space_before;
            if (combo == "(1)") tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i));
            else replace(tokens, i, to, {combo});
            tokens[i].space_before = space;
        } else
            continue;
        replaced = true;
    }
    // "E(X)" of a distribution whose probabilities are listed: its expected value.
    for (std::size_t i = 0; distribution_listed && i + 3 < tokens.size(); ++i)
        if (word_at(tokens, i, {"e"}) && text_at(tokens, i + 1, "(") && !tokens[i + 1].space_before &&
            word_at(tokens, i + 2, {"x"}) && text_at(tokens, i + 3, ")"))
            replace(tokens, i, i + 4, {"expected", "value"});
    // Definitions left after the formulas read above were named.
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (const std::size_t end = defining_formula_end(tokens, i)) {
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1, tokens.begin() + static_cast<std::ptrdiff_t>(end));
            replaced = true;
        }
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (const std::size_t words = read_barred_letter(tokens, i)) {
            i += words - 1;
            replaced = true;
        }
    if (replaced) written = std::move(tokens);
    return replaced;
}

}  // namespace qv
