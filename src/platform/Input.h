#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/Math.h"

namespace lantaro {

// The primary pointer (mouse or first touch) and the back key, as seen during one frame.
// Backends report raw events; tests queue scripted ones, which are applied one per frame so
// that a press, a drag and a release land on separate frames as a player's would. The
// per-frame queries sum a frame up; pointerEvents() keeps its events in order, so that a
// quick swipe whose press and release fall within one frame can still be followed.
class Input {
  public:
    enum class Phase { Press, Move, Release, BackKey };
    struct Event {
        Phase phase;
        Vec2 position;
    };

    // Called by the world at the start of a frame.
    void BeginFrame();

    // Raw events of a backend, all applied at the next frame start.
    void Report(Event event) { reported_.push_back(event); }
    // Scripted events, applied one per frame in order.
    void Queue(Event event) { scripted_.push_back(event); }
    bool scriptPending() const { return !scripted_.empty(); }

    bool GetMouseButtonDown() const { return pressedThisFrame_; }
    bool GetMouseButton() const { return held_; }
    bool GetMouseButtonUp() const { return releasedThisFrame_; }
    Vec2 mousePosition() const { return position_; }
    bool GetBackKeyDown() const { return backThisFrame_; }
    // The press, move and release events applied at this frame's start, oldest first.
    const std::vector<Event>& pointerEvents() const { return pointerEvents_; }

    // Whether the pointer is over an interface element; the interface layer supplies the test.
    bool IsPointerOverUI() const { return overUi_ && overUi_(position_); }
    void SetPointerOverUiTest(std::function<bool(Vec2)> test) { overUi_ = std::move(test); }

  private:
    void Apply(const Event& event);

    std::deque<Event> reported_;
    std::deque<Event> scripted_;
    std::vector<Event> pointerEvents_;
    std::function<bool(Vec2)> overUi_;
    Vec2 position_;
    bool held_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool backThisFrame_ = false;
};

}  // namespace lantaro
