#pragma once

namespace lantaro {

class GameObject;

// Closes a popup with its closing played; an object without a Popup is hidden at once.
void ClosePopup(GameObject& object);

}  // namespace lantaro
