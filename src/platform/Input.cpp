/*
 * Turns queued events into one frame's pointer, key and drop state. BeginFrame clears the previous
 * frame's flags and lists, then runs every reported event and at most one scripted batch through
 * Apply, which separates typing from pointer events. Position and the held flag carry over between
 * frames.
 */
#include "platform/Input.h"

#include <utility>

namespace lantaro {

void Input::BeginFrame() {
    pressedThisFrame_ = releasedThisFrame_ = backThisFrame_ = backUsed_ = false;
    // Tested before new events apply, so the frame of the release itself still counts as claimed.
    if (!held_) {
        claimed_ = false;  // the claimed gesture ended last frame
    }
    pointerEvents_.clear();
    droppedThisFrame_ = std::exchange(dropped_, {});
    typing_.clear();
    while (!reported_.empty()) {
        Apply(reported_.front());
        reported_.pop_front();
    }
    if (!scripted_.empty()) {
        for (const Event& event : scripted_.front()) {
            Apply(event);
        }
        scripted_.pop_front();
    }
}

void Input::Apply(const Event& event) {
    if (event.phase == Phase::Text || event.phase == Phase::Key) {
        typing_.push_back(event);
        return;
    }
    if (event.phase != Phase::BackKey) {
        pointerEvents_.push_back(event);
    }
    switch (event.phase) {
        case Phase::Press:
            position_ = pressPosition_ = event.position;
            // Each press starts unclaimed, even if the gesture before it was claimed.
            claimed_ = false;
            held_ = true;
            pressedThisFrame_ = true;
            break;
        case Phase::Move:
            position_ = event.position;
            break;
        case Phase::Release:
            position_ = event.position;
            held_ = false;
            releasedThisFrame_ = true;
            break;
        case Phase::BackKey:
            backThisFrame_ = true;
            break;
        case Phase::Text:
        case Phase::Key:
            break;
    }
}

}  // namespace lantaro
