// Two answers pasted each with its count, as the asked answer's count out of
// their sum.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include "ask/pasted_table_lines.h"
#include "ask/words.h"
#include "model/lexicon.h"
#include "search/tokens.h"
#include "text/number.h"

namespace qv {

namespace {

// The words of a label or a sentence, lower case, parted at anything that is
// no letter or digit ("On-time" is "on", "time").
std::vector<std::string> plain_words(std::string_view text) {
    std::vector<std::string> out;
    std::string w;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (c != '\'') {
            if (!w.empty()) out.push_back(std::move(w));
            w.clear();
        }
    }
    if (!w.empty()) out.push_back(std::move(w));
    return out;
}

// "pass" and "passed", "germinated" and "germination": one word in two forms,
// their shorter one of four letters or more all but its last two said alike.
bool same_stem(const std::string& a, const std::string& b) {
    if (a == b) return true;
    const std::size_t n = std::min(a.size(), b.size());
    if (n < 4) return false;
    std::size_t common = 0;
    while (common < n && a[common] == b[common]) ++common;
    return common >= std::max<std::size_t>(4, n - 2);
}

bool says_stem(const std::vector<std::string>& said, const std::string& w) {
    return std::any_of(said.begin(), said.end(), [&](const std::string& s) { return same_stem(s, w); });
}

// Every word of the label said in the words beside the table.
bool label_named(const std::string& label, const std::vector<std::string>& said) {
    const std::vector<std::string> parts = plain_words(label);
    return !parts.empty() && std::all_of(parts.begin(), parts.end(), [&](const std::string& p) { return says_stem(said, p); });
}

// "Recovered" and "Not recovered", "Germinated" and "Did not germinate", "Yes"
// and "No": one answer and its opposite.
bool opposed_answers(const std::string& a, const std::string& b, const Lexicon& words) {
    const std::string la = lower_text(trim_white_space(a)), lb = lower_text(trim_white_space(b));
    if ((words.has("cell_yes", la) && words.has("cell_no", lb)) || (words.has("cell_no", la) && words.has("cell_yes", lb))) return true;
    auto kept = [&](const std::string& label, bool& negated) {
        std::vector<std::string> out;
        for (std::string& w : plain_words(label)) {
            if (words.has("answer_negation_words", w)) negated = true;
            else out.push_back(std::move(w));
        }
        return out;
    };
    bool na = false, nb = false;
    const std::vector<std::string> wa = kept(a, na), wb = kept(b, nb);
    if (na == nb || wa.empty() || wa.size() != wb.size()) return false;
    for (std::size_t i = 0; i < wa.size(); ++i)
        if (!same_stem(wa[i], wb[i])) return false;
    return true;
}

// A whole count as written ("57", "1,204"), its value.
std::optional<double> whole_count(std::string_view cell) {
    const std::string_view c = trim_white_space(cell);
    if (c.empty() || !std::isdigit(static_cast<unsigned char>(c.front()))) return std::nullopt;
    std::string digits;
    for (char ch : c) {
        if (std::isdigit(static_cast<unsigned char>(ch))) digits += ch;
        else if (ch != ',') return std::nullopt;
    }
    return decimal_value(digits);
}

// A label that is no answer: a total, the whole counted, a statistic.
bool no_answer_label(const std::string& label, const Lexicon& words) {
    const std::vector<std::string> parts = plain_words(label);
    if (parts.empty() || parts.size() > 4 || std::isdigit(static_cast<unsigned char>(parts.front().front()))) return true;
    return std::any_of(parts.begin(), parts.end(), [&](const std::string& w) {
        return words.has("total_labels", w) || words.has("counts_out_of", w) || words.has("statistic_in_everyday_words", w);
    });
}

// "Passed 57", "Pass: 141", "On time - 412": a line of one label and one
// whole count; the label and the count.
std::optional<std::pair<std::string, double>> answer_line(std::string_view line) {
    std::string_view t = trim_white_space(line);
    while (!t.empty() && (t.back() == '.' || t.back() == ';')) t.remove_suffix(1);
    const std::size_t blank = t.find_last_of(" \t:=");
    if (blank == std::string_view::npos) return std::nullopt;
    const std::optional<double> v = whole_count(t.substr(blank + 1));
    std::string_view label = trim_white_space(t.substr(0, blank));
    while (!label.empty() && (label.back() == ':' || label.back() == '=' || label.back() == '-')) label = trim_white_space(label.substr(0, label.size() - 1));
    if (!v || label.empty() || !std::all_of(label.begin(), label.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '\'';
        }))
        return std::nullopt;
    return std::make_pair(std::string(label), *v);
}

}  // namespace

std::optional<std::string> two_answers_counted(const std::vector<std::pair<std::string, double>>& answers,
                                               std::string_view beside, bool headed_as_counts, const Lexicon& words) {
    if (answers.size() != 2) return std::nullopt;
    for (const auto& [label, v] : answers)
        if (no_answer_label(label, words) || v < 0 || v != std::floor(v)) return std::nullopt;
    const double sum = answers[0].second + answers[1].second;
    if (sum <= 0) return std::nullopt;
    const std::vector<std::string> said = plain_words(beside);
    // The words beside name one answer whole, whose count is asked of.
    const bool first = label_named(answers[0].first, said), second = label_named(answers[1].first, said);
    if (first == second) return std::nullopt;
    // Two answers of one question: headed as counts, one the other's opposite,
    // or a share asked of one of them ("the pass rate").
    const bool share_asked = std::any_of(said.begin(), said.end(), [&](const std::string& w) { return words.has("share_of_answers_asked", w); });
    if (!headed_as_counts && !opposed_answers(answers[0].first, answers[1].first, words) && !share_asked) return std::nullopt;
    const auto& [label, v] = first ? answers[0] : answers[1];
    return std::string(trim_white_space(label)) + ": " + format_sig(v, 15) + " of " + format_sig(sum, 15) + ".";
}

std::optional<std::string> answers_counted_in_lines(std::string_view text, const Lexicon& words) {
    if (text.find('\n') == std::string_view::npos) return std::nullopt;
    const std::vector<std::string> lines = split_at(text, '\n');
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const auto a = answer_line(lines[i]), b = answer_line(lines[i + 1]);
        if (!a || !b) continue;
        // Exactly two such lines: a longer run is a table of its own.
        if ((i > 0 && answer_line(lines[i - 1])) || (i + 2 < lines.size() && answer_line(lines[i + 2]))) return std::nullopt;
        std::string beside;
        for (std::size_t j = 0; j < lines.size(); ++j)
            if (j != i && j != i + 1) beside += lines[j] + "\n";
        const std::optional<std::string> counted = two_answers_counted({*a, *b}, beside, false, words);
        if (!counted) return std::nullopt;
        std::string out;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (j == i + 1) continue;
            out += (j == 0 ? "" : "\n") + (j == i ? *counted : lines[j]);
        }
        return out;
    }
    return std::nullopt;
}

}  // namespace qv
