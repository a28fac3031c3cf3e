// The answer card: the heading by outcome, the solved values with their
// Copy buttons, the title, the assumptions and the time line.
#include <imgui.h>

#include <charconv>
#include <cmath>

#include "app/pages.h"
#include "ui/widgets.h"

namespace qv::desktop {

namespace {

std::string fixed(double v, int digits) {
    char buf[64];
    // Gives a decimal point whatever the locale, so 1.234 with 2 digits is "1.23". The 64 bytes
    // must hold the whole number; r.ptr marks its end, as to_chars writes no terminating zero.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, digits);
    return std::string(buf, r.ptr);
}

// Whether this Copy button copied a moment ago, and so says "Copied".
bool shows_copied(const App& app) {
    // GetID hashes "copy" with the current ID stack, so this must run in the same ID scope as the
    // click that stored copied_button.
    return app.copied_button == ImGui::GetID("copy") && ImGui::GetTime() < app.copied_until;
}

// The button keeps one id whichever text it shows.
const char* copy_label(bool copied) { return copied ? "Copied###copy" : "Copy###copy"; }

void copy_digits_button(const ResultValue& value, App& app) {
    ButtonLook look;
    look.small = true;
    look.size = 14.5f;
    // Read before the button is drawn: a click changes the label from the next frame on.
    const bool copied = shows_copied(app);
    if (copied) app.drawn.push_back("copied");
    if (button(copy_label(copied), look)) {
        ImGui::SetClipboardText(copy_text(value).c_str());
        app.copied_button = ImGui::GetID("copy");
        app.copied_until = ImGui::GetTime() + kCopiedSeconds;
    }
    // These give the rectangle of the last item, so nothing may be drawn between the button and
    // here.
    ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
    app.spots.push_back({"#copy:" + value.name, {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}});
    hover_text("Copy every digit");
}

void value_rows(const ResultValue& v, const Palette& p, App& app) {
    float width = avail_width();
    std::vector<RichRun> runs = {
        {v.name, FontFamily::Monospace, 17.0f, p.accent},
        {" = ", FontFamily::Monospace, 17.0f, p.muted},
        {shown_value(v.text), FontFamily::Bold, 19.0f, p.text},
    };
    if (!v.unit.empty()) runs.push_back({" " + v.unit, FontFamily::Proportional, 16.0f, p.text});
    ImVec2 start = ImGui::GetCursorScreenPos();
    // Keeps 60 points free on the right for the Copy button, but wraps at no less than 40 in a
    // narrow column.
    rich_text("value", runs, std::max(width - 60.0f, 40.0f));
    hover_text(v.raw);
    ImVec2 after = ImGui::GetCursorScreenPos();
    // The Copy button at the right end of the first line.
    float bw = ImGui::CalcTextSize(copy_label(shows_copied(app)), nullptr, true).x + 12.0f;
    ImGui::SetCursorScreenPos(ImVec2(start.x + width - bw, start.y + 2.0f));
    copy_digits_button(v, app);
    // Back to below the text, so that the button, placed beside the first line, does not shift
    // what follows.
    ImGui::SetCursorScreenPos(after);
    // An empty item makes ImGui take the moved cursor into the layout; it also advances by one
    // item spacing.
    ImGui::Dummy(ImVec2(0, 0));
    if (!v.meaning.empty()) {
        // Takes that spacing back and leaves 2 points: with a spacing of 8, after.y = 100 became
        // 108 and the label starts at 102.
        ImGui::SetCursorScreenPos(ImVec2(after.x, ImGui::GetCursorScreenPos().y - ImGui::GetStyle().ItemSpacing.y + 2.0f));
        label(v.meaning, TextStyle::Small, p.muted, width);
    }
}

}  // namespace

std::string outcome_heading(std::string_view code) {
    if (code == "SOLVED") return "Answer";
    if (code == "AMBIGUOUS") return "More than one reading";
    if (code == "NO_SOLUTION") return "No admissible answer";
    if (code == "OUT_OF_SCOPE") return "Outside this model";
    if (code == "MISSING_INPUT") return "A value is missing";
    if (code == "INVALID_INPUT") return "An input cannot be used";
    if (code == "UNRECOGNIZED_FORMAT") return "Not understood";
    // Any code not listed above, an empty one included, ends here.
    return "Not computed";
}

std::string time_line(double ms) {
    std::string t;
    // The limits test the unrounded time: 0.996 prints as "1.00" and 99.96 as "100.0".
    if (ms < 1.0)
        t = fixed(ms, 2);
    else if (ms < 100.0)
        t = fixed(ms, 1);
    else
        t = fixed(ms, 0);
    return "Computed in " + t + " ms on this computer.";
}

// Copies the raw value, not the text that shown_value may have cut.
std::string copy_text(const ResultValue& value) {
    return value.unit.empty() ? value.raw : value.raw + " " + value.unit;
}

std::string shown_value(const std::string& text) {
    // Cut after 1500 characters (not bytes).
    std::size_t chars = 0, i = 0;
    while (i < text.size()) {
        // Reached only when a 1501st character exists, so a text of exactly 1500 comes back whole.
        // Here i is at the start of a character, so the cut splits none.
        if (chars == 1500) return text.substr(0, i) + " \xe2\x80\xa6";
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 character tells its length: 0xC3 starts one of 2 bytes, 0xE2
        // one of 3.
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++chars;
    }
    return text;
}

void answer_section(const ComputeOutcome& o, const Palette& p, App& app) {
    label(outcome_heading(o.outcome), FontFamily::Bold, 17.0f, o.solved ? p.success : p.error);
    if (!o.solved) {
        paragraph(o.message, TextStyle::Body, p.text);
        return;
    }
    ImGui::PushID("values");
    for (std::size_t i = 0; i < o.values.size(); ++i) {
        // Each row needs its own ID scope: the Copy buttons share one id text, and without it a
        // click on one would mark them all as copied.
        ImGui::PushID(static_cast<int>(i));
        FrameStyle fs;
        fs.fill = p.inset;
        fs.left = fs.right = 12.0f;
        fs.top = fs.bottom = 8.0f;
        fs.radius = 8.0f;
        fs.space_after = 2.0f;
        begin_frame(fs);
        value_rows(o.values[i], p, app);
        end_frame();
        ImGui::PopID();
    }
    ImGui::PopID();
    if (!o.title.empty()) paragraph(o.title, TextStyle::Small, p.muted);
    if (!o.assumptions.empty()) {
        std::string a = "Assumes: ";
        for (std::size_t i = 0; i < o.assumptions.size(); ++i) a += (i ? "; " : "") + o.assumptions[i];
        paragraph(a, TextStyle::Small, p.muted);
    }
    paragraph(time_line(o.ms), TextStyle::Small, p.muted);
}

}  // namespace qv::desktop
