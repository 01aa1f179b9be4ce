#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Event.h"

namespace lantaro {

// A pressable interface element. Its object is named after what a press does ("Play",
// "BuyLife", "Close"), which is how scripts and tests find it.
class Button : public Component {
  public:
    bool interactable = true;
    // Raised by every accepted press, after the click sound hook.
    Event<> onClick;

    // Whether a player could press it now: its object is active and the button enabled and
    // interactable.
    bool IsPressable() const;
    // Presses it as a tap would; false (and nothing happens) when it is not pressable.
    bool Press();
};

}  // namespace lantaro
