/*
 * Turns a press into an optional click sound and then onClick, provided the button's own state and
 * the popup stack both allow it.
 */
#include "platform/Button.h"

#include "platform/GameObject.h"
#include "platform/InterfaceSounds.h"
#include "platform/PopupStack.h"
#include "platform/World.h"

namespace lantaro {

bool Button::IsPressable() const {
    return interactable && isActiveAndEnabled() && !PopupStack::Of(world()).Covers(gameObject());
}

bool Button::Press() {
    if (!IsPressable()) {
        return false;
    }
    if (clickSound) {
        // With no hook set, the press goes on silently.
        if (const auto& click = InterfaceSounds::Of(world()).click) {
            click();
        }
    }
    onClick.Raise();
    return true;
}

}  // namespace lantaro
