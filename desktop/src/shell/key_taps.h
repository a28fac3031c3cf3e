#pragma once
// Dear ImGui 1.86 reads the keyboard as keys held down at the start of a frame,
// so a key pressed and released before the next frame starts is never seen, and
// characters typed in the frame that moves the focus go nowhere: a quick Ctrl+K
// followed by typing would be lost. KeyTaps lets one such press into each
// frame; whatever comes after it waits for the next frame, in order.
//
// Only presses whose meaning ImGui reads from the key state need a frame of
// their own: editing and moving keys (Enter, Backspace, arrows, Esc, ...) and
// any key held with Ctrl, Alt or Super. A plain or shifted typing key brings
// its character, which ImGui queues, so typed text reaches the focused box
// together in one frame, however fast it comes.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <vector>

namespace qv::desktop {

struct InputEvent {
    bool is_char = false;
    int key = 0;
    int scancode = 0;
    int action = 0;  // 0 release, 1 press, 2 repeat (GLFW's values)
    int mods = 0;
    unsigned codepoint = 0;  // for a character
};

class KeyTaps {
public:
    static constexpr int kPress = 1;
    // GLFW's modifier bits and key codes.
    static constexpr int kModCtrl = 0x2, kModAlt = 0x4, kModSuper = 0x8;
    static constexpr int kFirstTypingKey = 32, kLastTypingKey = 162;  // space .. world 2
    static constexpr int kFirstKeypadDigit = 320, kLastKeypadText = 334;  // KP 0 .. KP +
    static constexpr int kFirstModifier = 340, kLastModifier = 347;

    // Whether the press must be the last event of its frame: a key whose
    // press ImGui reads as such (an editing key, or a shortcut).
    static bool needs_own_frame(const InputEvent& e) {
        if (e.is_char || e.action != kPress) return false;
        if (e.key >= kFirstModifier && e.key <= kLastModifier) return false;
        if (e.mods & (kModCtrl | kModAlt | kModSuper)) return true;
        // Keys without a code (a layout's extra letters) only bring characters.
        if (e.key < 0) return false;
        bool typing = (e.key >= kFirstTypingKey && e.key <= kLastTypingKey) ||
                      (e.key >= kFirstKeypadDigit && e.key <= kLastKeypadText);
        return !typing;
    }

    // The events that go on to ImGui now, of this one: none when it waits.
    // Nothing overtakes an event that waits, so the order typed is the order
    // seen. A key's autorepeat comes as a release and a press, each in a
    // frame of its own, so that a held key repeats at the keyboard's rate
    // and every repeat counts, however long a frame takes.
    std::vector<InputEvent> pass(const InputEvent& e) {
        std::vector<InputEvent> now;
        for (const InputEvent& x : expand(e)) {
            if (closed_ || !waiting_.empty() || must_wait(x)) {
                waiting_.push_back(x);
                continue;
            }
            take(x);
            now.push_back(x);
        }
        return now;
    }

    // Called once a frame has been laid out: the waiting events that go now,
    // up to and including the next press that needs a frame of its own.
    std::vector<InputEvent> frame_done() {
        if (hold_ > 0) {
            --hold_;
            return {};
        }
        closed_ = false;
        released_.clear();
        std::vector<InputEvent> now;
        while (!waiting_.empty() && !closed_) {
            const InputEvent& e = waiting_.front();
            if (must_wait(e)) break;
            take(e);
            now.push_back(e);
            waiting_.pop_front();
        }
        return now;
    }

    // Events still wait: another frame must follow.
    bool waiting() const { return !waiting_.empty(); }

private:
    // A shortcut may move the focus (Ctrl+K to the search box), and so may a
    // key that ends a text box's editing (Esc and Enter leave the box, Tab
    // goes to the next): ImGui gives a box the focus only in the frame after
    // the one that asked for it, so what was typed after such a key waits for
    // that frame too, or it would reach no box.
    void close_after(const InputEvent& e) {
        closed_ = true;
        if ((e.mods & (kModCtrl | kModAlt | kModSuper)) || ends_editing(e.key)) hold_ = 1;
    }

    static constexpr int kEscape = 256, kEnter = 257, kTab = 258, kKeypadEnter = 335;
    static bool ends_editing(int key) { return key == kEscape || key == kEnter || key == kTab || key == kKeypadEnter; }

    static constexpr int kRelease = 0, kRepeat = 2;

    static std::vector<InputEvent> expand(const InputEvent& e) {
        if (e.is_char || e.action != kRepeat) return {e};
        InputEvent press = e;
        press.action = kPress;
        if (!needs_own_frame(press)) return {e};
        InputEvent release = e;
        release.action = kRelease;
        return {release, press};
    }

    // ImGui reads a key released and pressed again within one frame as held
    // down all along, and the second press is lost: a press of a key released
    // since the last frame waits for the next.
    bool must_wait(const InputEvent& e) const {
        if (e.is_char || e.action != kPress || !needs_own_frame(e)) return false;
        return std::find(released_.begin(), released_.end(), e.key) != released_.end();
    }

    void take(const InputEvent& e) {
        if (needs_own_frame(e)) close_after(e);
        if (!e.is_char && e.action == kRelease) released_.push_back(e.key);
    }

    bool closed_ = false;
    int hold_ = 0;  // frames that still pass nothing after a shortcut
    std::deque<InputEvent> waiting_;
    std::vector<int> released_;  // keys released since the last frame
};

}  // namespace qv::desktop
