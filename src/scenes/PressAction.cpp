/*
 * Runs a stored action when the Button on the same object is pressed, subscribing on enable and
 * unsubscribing on disable.
 */
#include "scenes/PressAction.h"

#include "platform/Button.h"
#include "platform/GameObject.h"

namespace lantaro {

void PressAction::OnEnable() {
    // The Button must be on the object before this component is enabled, or nothing is subscribed.
    if (Button* button = gameObject().GetComponent<Button>()) {
        pressed_ = button->onClick.Subscribe([this] {
            if (action) {
                action();
            }
        });
    }
}

void PressAction::OnDisable() {
    pressed_.Reset();
}

}  // namespace lantaro
