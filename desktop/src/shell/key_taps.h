#pragma once
// Dear ImGui 1.86 reads the keyboard as keys held down at the start of a frame,
// so a key pressed and released before the next frame starts is never seen, and
// characters typed in the frame that moves the focus go nowhere: a quick Ctrl+K
// followed by typing would be lost. KeyTaps lets one key press into each frame;
// whatever comes after it waits for the next frame, in order.

#include <cstddef>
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
    static constexpr std::size_t kMaxWaiting = 4096;  // beyond this, nothing waits

    // True when the event goes on to ImGui now; false when it waits.
    bool pass(const InputEvent& e) {
        if (closed_) {
            if (waiting_.size() >= kMaxWaiting) return true;
            waiting_.push_back(e);
            return false;
        }
        if (!e.is_char && e.action == kPress) closed_ = true;
        return true;
    }

    // Called once a frame has been laid out: the waiting events that go now,
    // up to and including the next key press.
    std::vector<InputEvent> frame_done() {
        closed_ = false;
        std::vector<InputEvent> now;
        std::size_t i = 0;
        for (; i < waiting_.size() && !closed_; ++i) {
            const InputEvent& e = waiting_[i];
            if (!e.is_char && e.action == kPress) closed_ = true;
            now.push_back(e);
        }
        waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(i));
        return now;
    }

    // Events still wait: another frame must follow.
    bool waiting() const { return !waiting_.empty(); }

private:
    bool closed_ = false;
    std::vector<InputEvent> waiting_;
};

}  // namespace qv::desktop
