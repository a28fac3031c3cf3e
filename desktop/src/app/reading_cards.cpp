// The cards of a question asked in words: how it was read, or that it was
// not read and which capabilities come closest.
#include <imgui.h>

#include "app/pages.h"
#include "ui/widgets.h"

namespace qv::desktop {

// Strips one blank at a time from the front, then from the back, by byte patterns rather than
// locale. A text of nothing but blanks comes back empty, which is how callers tell a blank box
// from a filled one. Blanks inside the text stay as they are.
std::string trim(std::string_view s) {
    // ASCII white space and the Unicode blanks a pasted text may carry.
    auto blank_at_front = [](std::string_view t) -> std::size_t {
        // The helper returns the byte length of the blank that t starts with, or 0 for none; t
        // must not be empty. The cast matters because char may be signed, and then a lead byte
        // such as 0xC2 would never compare equal.
        unsigned char c = static_cast<unsigned char>(t[0]);
        if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
        if (t.size() >= 2 && c == 0xC2 && (static_cast<unsigned char>(t[1]) == 0x85 || static_cast<unsigned char>(t[1]) == 0xA0)) return 2;
        if (t.size() >= 3 && c == 0xE3 && t[1] == '\x80' && t[2] == '\x80') return 3;
        if (t.size() >= 3 && c == 0xE2) {
            unsigned char d = static_cast<unsigned char>(t[1]), e = static_cast<unsigned char>(t[2]);
            if (d == 0x80 && ((e >= 0x80 && e <= 0x8A) || e == 0xA8 || e == 0xA9 || e == 0xAF)) return 3;
            if (d == 0x81 && e == 0x9F) return 3;
        }
        if (t.size() >= 3 && c == 0xE1 && t[1] == '\x9A' && t[2] == '\x80') return 3;
        return 0;
    };
    while (!s.empty()) {
        std::size_t n = blank_at_front(s);
        if (n == 0) break;
        s.remove_prefix(n);
    }
    while (!s.empty()) {
        // A blank at the end can take one to three bytes, so each suffix length is tried and must
        // be a blank in full. For a text ending in C2 A0, k = 1 sees a lone A0 and fails, k = 2
        // matches, and both bytes go together, leaving no half character.
        std::size_t cut = 0;
        for (std::size_t k = 1; k <= 3 && k <= s.size(); ++k)
            if (blank_at_front(s.substr(s.size() - k)) == k) cut = k;
        if (cut == 0) break;
        s.remove_suffix(cut);
    }
    return std::string(s);
}

// Lists the router's own hit first, then the alternatives in their order, leaving out the
// capability now on show. With hit A, alternatives B and C, and B on show, the result is A, C. The
// pointers lead into r, so they hold only while r lives unchanged.
std::vector<const SearchHit*> same_reading(const Routed& r, std::string_view model_id, std::string_view key) {
    std::vector<const SearchHit*> out;
    auto keep = [&](const SearchHit& h) {
        if (!(h.model == model_id && h.key == key)) out.push_back(&h);
    };
    keep(r.hit);
    for (const SearchHit& h : r.alternatives) keep(h);
    return out;
}

// Gives for example "Read from the question: m = 2 kg, n = 3.", where n has no unit. An empty
// input list would leave a bare full stop, so the caller checks for that first.
std::string stated_inputs_line(const Routed& r) {
    std::string list;
    for (std::size_t i = 0; i < r.inputs.size(); ++i) {
        const StatedInput& s = r.inputs[i];
        if (i) list += ", ";
        list += s.symbol + " = " + s.value;
        if (!s.unit.empty()) list += " " + s.unit;
    }
    return "Read from the question: " + list + ".";
}

std::optional<CapRef> reading_card(const Routed& r, std::string_view model_id, std::string_view key,
                                   std::string_view title, std::string_view asked, std::string_view warning,
                                   const Palette& p) {
    // True when the page shows the hit the router itself picked, not when the user picked another.
    // The warning and the stated inputs appear in that case alone; otherwise the heading says
    // "(your choice)".
    bool chosen = r.hit.model == model_id && r.hit.key == key;
    std::vector<RichRun> first = {{"Read as: ", FontFamily::Bold, 14.5f, p.text},
                                  {std::string(title), FontFamily::Bold, 14.5f, p.accent}};
    if (!chosen) first.push_back({" (your choice)", FontFamily::Proportional, 14.5f, p.muted});
    rich_text("reading_choice", first);
    label("Your question: " + trim(asked), FontFamily::MathIt, 14.5f, p.muted, avail_width());
    if (chosen && !warning.empty()) paragraph(warning, TextStyle::Body, p.error);
    if (chosen && !r.inputs.empty()) paragraph(stated_inputs_line(r), TextStyle::Body, p.muted);
    std::vector<const SearchHit*> others = same_reading(r, model_id, key);
    if (others.empty()) return std::nullopt;
    std::vector<RichRun> runs = {{"Or read as: ", FontFamily::Proportional, 14.5f, p.muted}};
    for (std::size_t i = 0; i < others.size(); ++i) {
        const SearchHit& h = *others[i];
        // The model's name is added only for a reading from another model than the one on show.
        std::string text = h.model == model_id ? h.title : h.title + " (" + h.model_name + ")";
        if (i + 1 < others.size()) {
            runs.push_back({text, FontFamily::Proportional, 14.5f, p.accent, true});
            runs.push_back({" \xc2\xb7 ", FontFamily::Proportional, 14.5f, p.muted});
        } else {
            runs.push_back({text, FontFamily::Proportional, 14.5f, p.accent, true});
        }
    }
    int clicked = rich_text("other_readings", runs);
    // Run 0 is the lead-in, titles stand at odd indices and separators at even ones. A click on
    // run 3 gives (3 - 1) / 2 = 1, the second reading. Adding a run before or between the titles
    // breaks this mapping.
    if (clicked > 0) {
        const SearchHit& h = *others[static_cast<std::size_t>((clicked - 1) / 2)];
        return CapRef{std::string(h.model), h.key};
    }
    return std::nullopt;
}

// Shows the message and offers the closest capabilities as links; the one clicked is returned for
// the caller to open. The runs must keep the same alternation of title and separator as in
// reading_card, as the click is mapped back by the same formula.
std::optional<CapRef> unread_card(const NotRead& n, std::string_view asked, const Palette& p) {
    label("Not read", FontFamily::Bold, 14.5f, p.text);
    label("Your question: " + trim(asked), FontFamily::MathIt, 14.5f, p.muted, avail_width());
    paragraph(n.message, TextStyle::Body, p.error);
    if (n.closest.empty()) return std::nullopt;
    std::vector<RichRun> runs = {{"Closest capabilities: ", FontFamily::Proportional, 14.5f, p.muted}};
    for (std::size_t i = 0; i < n.closest.size(); ++i) {
        const SearchHit& h = n.closest[i];
        runs.push_back({h.title + " (" + h.model_name + ")", FontFamily::Proportional, 14.5f, p.accent, true});
        if (i + 1 < n.closest.size()) runs.push_back({" \xc2\xb7 ", FontFamily::Proportional, 14.5f, p.muted});
    }
    int clicked = rich_text("closest_capabilities", runs);
    if (clicked > 0) {
        const SearchHit& h = n.closest[static_cast<std::size_t>((clicked - 1) / 2)];
        return CapRef{std::string(h.model), h.key};
    }
    return std::nullopt;
}

}  // namespace qv::desktop
