#include "platform/Button.h"

#include "platform/GameObject.h"

namespace lantaro {

bool Button::IsPressable() const {
    return interactable && isActiveAndEnabled();
}

bool Button::Press() {
    if (!IsPressable()) {
        return false;
    }
    onClick.Raise();
    return true;
}

}  // namespace lantaro
