// Tables pasted in long form: a label and a value on each line.
#include <algorithm>
#include <cctype>

#include "ask/pasted_table_lines.h"
#include "ask/words.h"
#include "search/tokens.h"

namespace qv {

namespace {

bool letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// "12", "-0.4", "4.25": a plain number, as typed in one cell.
bool plain_number(std::string_view t) {
    std::size_t i = t.starts_with('-') ? 1 : 0;
    const std::size_t from = i;
    while (i < t.size() && digit(t[i])) ++i;
    if (i == from) return false;
    if (i < t.size() && t[i] == '.') {
        const std::size_t point = ++i;
        while (i < t.size() && digit(t[i])) ++i;
        if (i == point) return false;
    }
    return i == t.size();
}

// "A", "North", "P1", "ctrl_2": one short word that opens with a letter.
bool short_label(std::string_view t) {
    return !t.empty() && t.size() <= 12 && letter(t.front()) &&
           std::all_of(t.begin(), t.end(), [](char c) { return letter(c) || digit(c) || c == '_' || c == '-'; });
}

struct LongLine {
    std::string key_label, label, key_value, value;
};

// One line of a label and a value: "A 12", "A, 12", "A\t12", "A: 12",
// "mix 2\t41", "group=A value=12", "group=A, value=12".
std::optional<LongLine> long_line(std::string_view line) {
    std::string t(trim_white_space(line));
    for (char& c : t)
        if (c == '\t' || c == ',' || c == ';') c = ' ';
    std::vector<std::string> parts;
    for (const std::string& p : split_at(t, ' '))
        if (!p.empty()) parts.push_back(p);
    // "mix 2  41": a word and its number name the group.
    if (parts.size() == 3 && short_label(parts[0]) && !plain_number(parts[0]) &&
        std::all_of(parts[1].begin(), parts[1].end(), digit) && parts[1].size() <= 3) {
        parts[0] += " " + parts[1];
        parts.erase(parts.begin() + 1);
    }
    if (parts.size() != 2) return std::nullopt;
    LongLine out;
    const std::size_t a = parts[0].find('='), b = parts[1].find('=');
    if (a != std::string::npos && b != std::string::npos) {
        out.key_label = parts[0].substr(0, a);
        out.key_value = parts[1].substr(0, b);
        parts[0] = parts[0].substr(a + 1);
        parts[1] = parts[1].substr(b + 1);
        if (!short_label(out.key_label) || !short_label(out.key_value)) return std::nullopt;
    } else if (a != std::string::npos || b != std::string::npos) {
        return std::nullopt;
    } else if (parts[0].ends_with(':')) {
        parts[0].pop_back();
    }
    const std::string_view name(parts[0]);
    if (!short_label(name.substr(0, name.find(' '))) || !plain_number(parts[1])) return std::nullopt;
    out.label = parts[0];
    out.value = parts[1];
    return out;
}

// "0: 14", "1 defect: 9", "2 calls - 13", "3 = 5": a whole value, perhaps the
// word of what was counted, and the count of it.
struct CountedLine {
    long value = 0, count = 0;
    std::string noun;
};
std::optional<CountedLine> counted_line(std::string_view line) {
    const std::string_view t = trim_white_space(line);
    std::size_t i = 0;
    auto whole = [&](long& out) {
        const std::size_t from = i;
        while (i < t.size() && digit(t[i]) && i - from < 7) ++i;
        if (i == from || (i < t.size() && (digit(t[i]) || t[i] == '.' || t[i] == ','))) return false;
        out = std::stol(std::string(t.substr(from, i - from)));
        return true;
    };
    CountedLine out;
    if (!whole(out.value) || i >= t.size() || (t[i] != ' ' && t[i] != ':' && t[i] != '=')) return std::nullopt;
    while (i < t.size() && t[i] == ' ') ++i;
    const std::size_t noun = i;
    while (i < t.size() && letter(t[i])) ++i;
    if (i - noun > 20) return std::nullopt;
    out.noun = lower_text(t.substr(noun, i - noun));
    while (i < t.size() && t[i] == ' ') ++i;
    for (std::string_view mark : {":", "=", "-", "\u2013"})
        if (t.substr(i).starts_with(mark)) {
            i += mark.size();
            while (i < t.size() && t[i] == ' ') ++i;
            if (!whole(out.count) || i != t.size()) return std::nullopt;
            return out;
        }
    return std::nullopt;
}

// Lines of values counting up by one, each with its count: from 0, or with
// the word of what was counted ("1 defect: 9"). "1: 17" alone may as well
// number faces or places, and is left.
std::optional<LongRows> counted_rows_at(const std::vector<std::string>& lines, std::size_t i) {
    LongRows out;
    std::string noun;
    std::optional<long> first;
    std::size_t j = i;
    for (; j < lines.size() && j - i < 200; ++j) {
        const std::optional<CountedLine> l = counted_line(lines[j]);
        if (!l || (first && l->value != *first + static_cast<long>(j - i)) ||
            (j > i && l->noun.empty() != noun.empty()))
            break;
        if (!first) first = l->value;
        if (l->value != 1 || noun.empty()) noun = l->noun;
        out.rows.push_back({std::to_string(l->value), std::to_string(l->count)});
    }
    if (out.rows.size() < 3 || (*first != 0 && noun.empty())) return std::nullopt;
    out.head = {noun.empty() ? "value" : noun, "frequency"};
    out.lines = j - i;
    return out;
}

// The words of a header or of the text beside, lower case, letters only.
std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (letter(c)) out.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!out.back().empty()) out.emplace_back();
    }
    if (out.back().empty()) out.pop_back();
    return out;
}

// A word of a header said beside the table, alone or with an ending ("readings").
bool header_said(std::string_view head, const std::vector<std::string>& said) {
    for (const std::string& h : words_of(head.substr(0, head.find('('))))
        if (h.size() >= 3 && std::any_of(said.begin(), said.end(), [&](const std::string& w) {
                return w.starts_with(h) && w.size() <= h.size() + 3;
            }))
            return true;
    return false;
}

// A label said as a whole word; a short one ("A", "B2") as it is written.
bool label_said(const std::string& label, std::string_view beside) {
    const bool exact = label.size() <= 2;
    const std::string text = exact ? std::string(beside) : lower_text(beside);
    const std::string l = exact ? label : lower_text(label);
    for (std::size_t at = text.find(l); at != std::string::npos; at = text.find(l, at + 1)) {
        const std::size_t end = at + l.size();
        const bool open = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
        const bool close = end >= text.size() || !std::isalnum(static_cast<unsigned char>(text[end]));
        if (open && close) return true;
    }
    return false;
}

}  // namespace

std::optional<LongRows> long_rows_at(const std::vector<std::string>& lines, std::size_t i) {
    if (std::optional<LongRows> counted = counted_rows_at(lines, i)) return counted;
    LongRows out;
    std::vector<std::string> labels;
    std::string key_label, key_value;
    std::size_t j = i;
    for (; j < lines.size() && j - i < 400; ++j) {
        const std::optional<LongLine> l = long_line(lines[j]);
        if (!l || (j > i && (l->key_label != key_label || l->key_value != key_value))) break;
        key_label = l->key_label;
        key_value = l->key_value;
        if (std::find(labels.begin(), labels.end(), l->label) == labels.end()) labels.push_back(l->label);
        out.rows.push_back({l->label, l->value});
    }
    // Four lines or more, two to twelve labels, each said on two lines or more.
    if (out.rows.size() < 4 || labels.size() < 2 || labels.size() > 12) return std::nullopt;
    for (const std::string& label : labels)
        if (std::count_if(out.rows.begin(), out.rows.end(), [&](const auto& r) { return r[0] == label; }) < 2)
            return std::nullopt;
    out.head = {key_label.empty() ? "group" : key_label, key_value.empty() ? "value" : key_value};
    out.lines = j - i;
    return out;
}

void labels_set_aside_for_one_column(std::vector<std::string>& head, std::vector<std::vector<std::string>>& rows,
                                     std::string_view beside) {
    if (head.size() != 2 || rows.size() < 3) return;
    std::vector<std::string> labels;
    for (const auto& r : rows) {
        if (r.size() != 2 || r[0].empty() || !letter(r[0].front())) return;
        if (std::find(labels.begin(), labels.end(), r[0]) == labels.end()) labels.push_back(r[0]);
    }
    if (labels.size() < 2 || labels.size() == rows.size()) return;
    const std::vector<std::string> said = words_of(beside);
    if (!header_said(head[1], said) || header_said(head[0], said)) return;
    if (std::any_of(labels.begin(), labels.end(), [&](const std::string& l) { return label_said(l, beside); })) return;
    head.erase(head.begin());
    for (auto& r : rows) r.erase(r.begin());
}

}  // namespace qv
