#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Event.h"

namespace lantaro {

// A pressable interface element. Its object is named after what a press does ("Play",
// "BuyLife", "Close"), which is how scripts and tests find it. The pointer finds it by the
// Image on its object: a press and a release on that image click it, the pointer leaving the
// image before the release cancels the press. Without an Image only Press reaches it.
class Button : public Component {
  public:
    bool interactable = true;
    // Whether a press plays the world's click sound (InterfaceSounds) before onClick; off for
    // buttons whose action plays its own.
    bool clickSound = true;
    // Raised by every accepted press, after the click sound hook.
    Event<> onClick;

    // Whether a player could press it now: its object is active, the button enabled and
    // interactable, and no open popup covers it.
    bool IsPressable() const;
    // Presses it as a tap would; false (and nothing happens) when it is not pressable.
    bool Press();
    // Whether the pointer is down on it: it is drawn pressed.
    bool held() const { return held_; }

  private:
    friend class InterfaceInput;
    bool held_ = false;
};

}  // namespace lantaro
