#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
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
    enum class Phase { Press, Move, Release, BackKey, Text, Key };
    // The keys a text field edits with; Escape comes as the back key.
    enum class Key { None, Backspace, Delete, Left, Right, Home, End, Enter, Tab };
    struct Event {
        Phase phase;
        Vec2 position;
        std::string text = {};  // Text: what was typed, UTF-8
        Key key = Key::None;    // Key
    };
    // Where a focused text field lies on the screen, in pixels: a phone puts its keyboard
    // clear of it.
    struct TextArea {
        Vec2 topLeft;
        Vec2 size;
        bool operator==(const TextArea&) const = default;
    };

    // Called by the world at the start of a frame.
    void BeginFrame();

    // Raw events of a backend, all applied at the next frame start.
    void Report(Event event) { reported_.push_back(event); }
    // Scripted events, applied one per frame in order.
    void Queue(Event event) { scripted_.push_back({event}); }
    // Scripted events applied together at one frame's start, as a quick tap arrives.
    void QueueTogether(std::vector<Event> events) { scripted_.push_back(std::move(events)); }
    bool scriptPending() const { return !scripted_.empty(); }

    // The pointer as the game sees it: a gesture the interface has claimed (a press on a
    // widget, or any press while a popup is open) is hidden from these, press to release.
    bool GetMouseButtonDown() const { return pressedThisFrame_ && !claimed_; }
    bool GetMouseButton() const { return held_ && !claimed_; }
    bool GetMouseButtonUp() const { return releasedThisFrame_ && !claimed_; }
    Vec2 mousePosition() const { return position_; }
    // The press, move and release events applied at this frame's start, oldest first; none
    // while the interface has claimed the gesture.
    const std::vector<Event>& pointerEvents() const {
        static const std::vector<Event> none;
        return claimed_ ? none : pointerEvents_;
    }
    // False once the interface has handled this frame's back key.
    bool GetBackKeyDown() const { return backThisFrame_ && !backUsed_; }

    // The pointer as the interface sees it, claimed or not.
    bool pointerPressed() const { return pressedThisFrame_; }
    bool pointerReleased() const { return releasedThisFrame_; }
    bool pointerHeld() const { return held_; }
    // Where the last press landed: a press and release within one frame leave the position
    // at the release.
    Vec2 pressPosition() const { return pressPosition_; }
    bool backKeyPressed() const { return backThisFrame_; }
    // Hides the current gesture from the game until the frame after its release.
    void ClaimPointer() { claimed_ = true; }
    void UseBackKey() { backUsed_ = true; }

    // Files dropped on the window (a desktop's drag and drop) or named by a script, handed
    // over at the next frame start and seen for that one frame.
    void ReportDroppedFile(std::filesystem::path file) { dropped_.push_back(std::move(file)); }
    const std::vector<std::filesystem::path>& droppedFiles() const { return droppedThisFrame_; }
    // What was typed and the editing keys pressed this frame, in order (Text and Key events).
    const std::vector<Event>& typing() const { return typing_; }
    // Set while a text field has focus: the backend shows the keyboard and sends typed text.
    void SetTextArea(std::optional<TextArea> area) { textArea_ = area; }
    const std::optional<TextArea>& textArea() const { return textArea_; }

    // Whether the pointer is over an interface element; the interface layer supplies the test.
    bool IsPointerOverUI() const { return overUi_ && overUi_(position_); }
    void SetPointerOverUiTest(std::function<bool(Vec2)> test) { overUi_ = std::move(test); }

  private:
    void Apply(const Event& event);

    std::deque<Event> reported_;
    std::deque<std::vector<Event>> scripted_;
    std::vector<Event> pointerEvents_;
    std::vector<std::filesystem::path> dropped_;
    std::vector<std::filesystem::path> droppedThisFrame_;
    std::vector<Event> typing_;
    std::optional<TextArea> textArea_;
    std::function<bool(Vec2)> overUi_;
    Vec2 position_;
    Vec2 pressPosition_;
    bool held_ = false;
    bool claimed_ = false;
    bool backUsed_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool backThisFrame_ = false;
};

}  // namespace lantaro
